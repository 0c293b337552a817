#pragma once

#include "Server.h"
#include "support/TemporaryFolder.h"
#include "support/WordLists.h"

#include <atomic>
#include <optional>
#include <vector>

namespace support {

// The companion server inside the test's process, on a database of its own and with clocks that move only
// when a test moves them, or lets the time of a game pass. All its players come from one address, so it
// limits no address unless a test asks it to. It runs from its construction. Whatever goes wrong here throws.
class TestServer {
public:
    using Words = WordLists::Words;
    using Table = std::vector<std::vector<std::string>>;

    // Wednesday 15 May 2024, noon UTC.
    static constexpr std::time_t startTime = 1'715'774'400;

    // With the real word lists.
    TestServer();
    // On lists of these words only.
    explicit TestServer(const Words& words);

    void stop();
    // Again, on the same port and database.
    void start();
    // Starts again with these limits, and believes the X-Forwarded-For header of these proxies.
    void limitAddresses(const server::AddressLimits& limits,
                        const std::vector<std::string>& trustedProxies = {});

    int port() const { return current.port; }
    std::string url() const;
    const server::Settings& settings() const { return current; }

    std::time_t now() const { return time; }
    // Sets the calendar. A move forward lets as much time pass; one back only puts the clock back.
    void setTime(std::time_t now);
    // Puts the calendar forward or back by so many seconds, while no time passes.
    void stepClock(std::time_t seconds) { time += seconds; }
    // Moves the clock on by whole seconds, and keeps the rest for later.
    void letTimePass(double seconds);

    // Runs any statements, also while the server is stopped, and returns their rows.
    Table sql(const std::string& statements) const;
    // The first value of the first row.
    long long number(const std::string& query) const;

    // The id of a word that was given.
    int wordId(const std::string& word) const { return lists->wordId(word); }
    // Adds a player with a game in the rankings of this week and of all time. Returns the player's id.
    int addRankedPlayer(const std::string& nickname, int score, const std::string& language = "en") const;

private:
    void startWithLists(const std::filesystem::path& wordListFolder);

    TemporaryFolder folder;
    std::atomic<std::time_t> time = startTime;
    // The clock that never steps.
    std::atomic<std::time_t> steady = 0;
    double partOfASecond = 0;
    std::optional<WordLists> lists;
    server::Settings current;
    std::unique_ptr<server::Server> running;
};

} // namespace support
