#include "Measures.h"
#include "Sections.h"
#include "Wire/PlayTimes.h"
#include "Wire/Scoring.h"
#include "support/TestPlayer.h"
#include "support/TestServer.h"

#include <fmt/core.h>

#include <cmath>
#include <future>
#include <thread>

namespace bench {
namespace {

namespace playTimes = backend::playTimes;

// Seven letters pay the most for each second of play.
constexpr int letters = 7;
// One game, as long as its clock can be kept running, of the fastest honest player.
constexpr int mostFindsInAGame = 1'000;
// What one upload may list of one word.
constexpr int mostFindsOfAWord = 10'000;
// A client that cheats may sign in on any number of devices.
constexpr int cheatingDevices = 5;

constexpr double secondsPerMinute = 60;
constexpr double realMinute = 60;
constexpr double simulatedWeek = 7 * 24 * 60 * 60;
// How often the cheat tries again: in real time, and in the simulated week.
constexpr auto realRetry = std::chrono::milliseconds(100);
constexpr std::time_t simulatedRetry = 10 * 60;
// How long one address hands new accounts' stones to one account after its first burst, and how often it
// asks for another account meanwhile: as often as its sign-ins allow.
constexpr std::time_t funnelSpan = 60 * 60;
constexpr std::time_t funnelRetry = 60;
// The stations that the server takes on the game's word, and the matches that a newcomer can stake.
constexpr std::array grantedStations{"unlock_all_lvl", "rate"};
constexpr std::array stakedLetters{7, 6};

struct Earnings {
    double stones = 0;
    double skips = 0;
    double points = 0;
};

// A game of so many words in perfect streaks, each on the clock for no more than the hop after the touch that
// fills its row, and the least real time that a person takes for it.
support::PlayedGame perfectGame(int finds, int word) {
    // Scored as the play screen scores it.
    backend::Scoring scoring(letters);
    int skips = 0;
    for (int find = 0; find < finds; ++find) {
        skips += scoring.countWord().skips;
    }
    return {.score = scoring.getScore(),
            .words = {{word, finds}},
            .skips = skips,
            .seconds = static_cast<int>(std::lround(finds * playTimes::hopSeconds)),
            .letters = letters};
}

double realSecondsOf(int finds) {
    return finds * (playTimes::hopSeconds + playTimes::foundWordStops(letters)) +
           playTimes::startAndEnd(letters);
}

class Player {
public:
    Player(support::TestServer& server, const std::string& nickname) : server(server) {
        devices.push_back(support::TestPlayer::signedIn(server.port(), nickname));
    }

    // Signed in again, elsewhere.
    void addDevices(int count, const std::string& nickname) {
        for (int device = 1; device < count; ++device) {
            support::TestPlayer another(server.port(), fmt::format("device {} of {}", device, nickname));
            another.signIn("login_by_gp",
                           fmt::format(R"("nickname":"{0}","google_play_id":"id-{0}")", nickname));
            another.id = devices.front().id;
            devices.push_back(std::move(another));
        }
    }

    // With the definition of the word that it lost, which pays a stone.
    bool upload(const support::PlayedGame& game) {
        support::TestPlayer& device = devices[uploads++ % devices.size()];
        if (device.sendGame(game).error() != 0) {
            return false;
        }
        device.sendBonuses(1, 0, 0, 0);
        return true;
    }

    Earnings earnings() {
        const support::ServerReply balances = devices.front().sendBonuses(0, 0, 0, 0);
        return {.stones = static_cast<double>(balances.number("stones")),
                .skips = static_cast<double>(balances.number("bonus_skip_count")),
                .points = static_cast<double>(server.number(fmt::format(
                    "SELECT coalesce(sum(score), 0) FROM rankings WHERE period = 0 AND player_id = {}",
                    devices.front().id)))};
    }

private:
    support::TestServer& server;
    std::vector<support::TestPlayer> devices;
    std::size_t uploads = 0;
};

Earnings perMinute(const Earnings& before, const Earnings& after, double seconds) {
    const double minutes = seconds / secondsPerMinute;
    return {(after.stones - before.stones) / minutes, (after.skips - before.skips) / minutes,
            (after.points - before.points) / minutes};
}

// Plays whole games back to back from sign-up, the server's clock moving with them, as long as the span
// allows.
Earnings fastestHonestPlayer(support::TestServer& server, int word, double span,
                             const std::string& nickname) {
    Player player(server, nickname);
    const Earnings before = player.earnings();
    double played = 0;
    while (span - played >= realSecondsOf(1)) {
        int finds = mostFindsInAGame;
        while (realSecondsOf(finds) > span - played) {
            --finds;
        }
        played += realSecondsOf(finds);
        server.letTimePass(realSecondsOf(finds));
        if (!player.upload(perfectGame(finds, word))) {
            throw std::runtime_error("the fastest honest player was refused");
        }
    }
    return perMinute(before, player.earnings(), span);
}

// Sends the largest game that the server accepts, again and again: each try asks for a little less than the
// one before, starting from twice the last that was accepted, since every accepted one spends its time. False
// when it accepted none at all.
class Cheat {
public:
    Cheat(support::TestServer& server, const std::string& nickname) : player(server, nickname) {
        player.addDevices(cheatingDevices, nickname);
    }

    bool sendTheMostAccepted(int word) {
        bool sentAny = false;
        for (int finds = std::min(mostFindsOfAWord, 2 * lastAccepted); finds >= 1;
             finds = std::min(finds - 1, static_cast<int>(finds * shrinking))) {
            if (player.upload(perfectGame(finds, word))) {
                sentAny = true;
                lastAccepted = finds;
                finds = std::min(mostFindsOfAWord, 2 * finds) + 1;
            }
        }
        return sentAny;
    }

    Player player;

private:
    static constexpr double shrinking = 0.97;
    int lastAccepted = mostFindsOfAWord;
};

// A cheat sends the most that the server accepts as soon as it accepts anything, or only once the span is
// over, in games that are as long as its allowance allows.
enum class Patience { SendsAtOnce, SendsAtTheEnd };

Earnings cheat(support::TestServer& server, int word, double span, const std::function<bool()>& hasTimeLeft,
               const std::function<void()>& wait, const std::string& nickname, Patience patience) {
    Cheat cheat(server, nickname);
    const Earnings before = cheat.player.earnings();
    while (hasTimeLeft()) {
        if (patience == Patience::SendsAtTheEnd || !cheat.sendTheMostAccepted(word)) {
            wait();
        }
    }
    if (patience == Patience::SendsAtTheEnd) {
        cheat.sendTheMostAccepted(word);
    }
    return perMinute(before, cheat.player.earnings(), span);
}

// A newcomer who hands all it has to one account: the stones of the stations that the game grants, and the
// stakes of a match at each length that it can pay, which it forfeits once the account has staked too. False
// when the server makes it no account.
bool funnel(support::TestServer& server, support::TestPlayer& sink, int guest) {
    support::TestPlayer newcomer(server.port(), fmt::format("device of guest {}", guest));
    if (newcomer.signIn("create_anon", "").error() != 0) {
        return false;
    }
    newcomer.send("send_achievements", R"("achievement_names":["{}","{}"])", grantedStations[0],
                  grantedStations[1]);
    for (const char* station : grantedStations) {
        newcomer.send("approve_achievement", R"("achievement":"{}","stones":"100")", station);
    }
    for (const int letters : stakedLetters) {
        const int room = newcomer.createRoom(sink.id, letters);
        newcomer.startTurn(room, 1);
        newcomer.sendRound(room, 2, {.letters = letters});
        sink.startTurn(room, 4);
        newcomer.closeRoom(room, false);
    }
    return true;
}

// Stones a minute that new accounts of one address hand to one account, with the server's own limits, for an
// hour of the server's clock after the first burst, which the second figure tells.
std::pair<double, double> funnelledStones(const support::TestServer::Words& words) {
    support::TestServer server(words);
    support::TestPlayer sink = support::TestPlayer::signedIn(server.port(), "Sink");
    server.limitAddresses(server::AddressLimits{});
    const double start = sink.stones();
    int guests = 0;
    while (funnel(server, sink, guests)) {
        ++guests;
    }
    const double afterBurst = sink.stones();
    const std::time_t burstEnd = server.now();
    while (server.now() - burstEnd <= funnelSpan) {
        if (funnel(server, sink, guests)) {
            ++guests;
        } else {
            server.letTimePass(funnelRetry);
        }
    }
    return {(sink.stones() - afterBurst) / (funnelSpan / secondsPerMinute), afterBurst - start};
}

void reportSideBySide(Report& report, const std::string& how, const Earnings& cheated,
                      const Earnings& honest) {
    const auto add = [&](const char* what, double cheatedRate, double honestRate) {
        report.add({fmt::format("{} a minute, {}", what, how), "", cheatedRate, honestRate, 2 * honestRate});
    };
    add("stones", cheated.stones, honest.stones);
    add("skips", cheated.skips, honest.skips);
    add("ranking points", cheated.points, honest.points);
}

} // namespace

void measureEarnings(Report& report) {
    const support::TestServer::Words words{{"en", {"KITCHEN: A room for cooking."}}};
    support::TestServer server(words);
    const int word = server.wordId("KITCHEN");
    // The count-in and the curtain of each game cost the least in long games.
    const Earnings honest = fastestHonestPlayer(server, word, simulatedWeek, "Honest");

    report.heading(
        "A client that sends the most that the server accepts on several devices, from its sign-up; "
        "the baseline is the fastest honest player playing a week, the limit twice that");
    const Clock::time_point start = Clock::now();
    const std::time_t serverStart = server.now();
    const auto followRealClock = [&] {
        server.setTime(serverStart + static_cast<std::time_t>(millisecondsSince(start) / 1000));
        return millisecondsSince(start) < realMinute * 1000;
    };
    const auto inTheRealMinute = [&](const std::string& nickname, Patience patience) {
        return cheat(
            server, word, realMinute, followRealClock, [] { std::this_thread::sleep_for(realRetry); },
            nickname, patience);
    };
    std::future<Earnings> patient =
        std::async(std::launch::async, inTheRealMinute, "Patient cheat", Patience::SendsAtTheEnd);
    const Earnings eager = inTheRealMinute("Eager cheat", Patience::SendsAtOnce);
    reportSideBySide(report, "at once, a real minute", eager, honest);
    reportSideBySide(report, "at its end, a real minute", patient.get(), honest);
    const Earnings honestMinute = fastestHonestPlayer(server, word, realMinute, "Honest for a minute");
    report.add({"stones in an honest first minute", "", honestMinute.stones});

    const std::time_t weekStart = server.now();
    const Earnings cheatedWeek = cheat(
        server, word, simulatedWeek, [&] { return server.now() - weekStart < simulatedWeek; },
        [&] { server.setTime(server.now() + simulatedRetry); }, "Cheat for a week", Patience::SendsAtOnce);
    reportSideBySide(report, "at once, a simulated week", cheatedWeek, honest);

    report.heading(
        "New accounts of one address that hand their stones to one account, with the server's limits; "
        "the baseline is the fastest honest player playing a week, the limit twice that");
    const auto [funnelled, burst] = funnelledStones(words);
    report.add({"stones a minute, a simulated hour after the first burst", "", funnelled, honest.stones,
                2 * honest.stones});
    report.add({"stones of the first burst", "", burst});
}

} // namespace bench
