#pragma once

#include "Server.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <map>
#include <vector>

namespace support {

// The companion server inside the test's process, on a database of its own and with a clock that stands
// still. It runs from its construction. Whatever goes wrong here throws.
class TestServer {
public:
    // By language code. Each is "WORD" or "WORD: its definition", in upper case.
    using Words = std::map<std::string, std::vector<std::string>>;
    using Table = std::vector<std::vector<std::string>>;

    // Wednesday 15 May 2024, noon UTC.
    static constexpr std::time_t startTime = 1'715'774'400;

    // With the real word lists.
    TestServer();
    // The words are sorted into lists and anagram groups. A list that gets none holds a few made-up words.
    explicit TestServer(const Words& words);

    void stop();
    // Again, on the same port and database.
    void start();

    int port() const { return current.port; }
    std::string url() const;
    const server::Settings& settings() const { return current; }

    std::time_t now() const { return time; }
    void setTime(std::time_t now) { time = now; }

    // Runs any statements, also while the server is stopped, and returns their rows.
    Table sql(const std::string& statements) const;
    // The first value of the first row.
    long long number(const std::string& query) const;

    // The id of a word that was given.
    int wordId(const std::string& word) const { return wordIds.at(word); }
    // Adds a player with a game in the rankings of this week and of all time. Returns the player's id.
    int addRankedPlayer(const std::string& nickname, int score, const std::string& language = "en") const;

private:
    void writeList(const std::string& language, int letters, const std::vector<std::string>& entries);
    void startWithLists(const std::filesystem::path& wordListFolder);

    TemporaryFolder folder;
    std::atomic<std::time_t> time = startTime;
    std::map<std::string, int> wordIds;
    int lastWordId = 0;
    server::Settings current;
    std::unique_ptr<server::Server> running;
};

} // namespace support
