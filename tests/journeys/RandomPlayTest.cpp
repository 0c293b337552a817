#include "journeys/BadConnection.h"
#include "journeys/RandomPlayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <thread>

namespace support {
namespace {

long long setting(const char* variable, long long fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoll(value) : fallback;
}

// One device: the game, the hands on it and its connection.
struct Participant {
    // Without the server, the game starts as a newcomer who finds none: the connection comes back with the
    // first turn.
    Participant(const GameSettings& settings, const backend::SocialProfile& profile,
                const backend::SocialProfile& acquaintance, bool withoutServer = false)
        : game(settings), player(game, settings.seed), connection(game, settings.seed + 1) {
        game.host.facebook = {profile, {{acquaintance.id, acquaintance.name, acquaintance.avatar}}};
        game.host.twitter = game.host.facebook;
        game.network.downloads[acquaintance.avatar] = *engine::readFile(assetFolder() / "res/logo.png");
        game.network.cut = withoutServer;
        game.start();
        game.wait(1);
    }

    void takeTurn() {
        constexpr int movesPerTurn = 12;
        connection.wander();
        for (int move = 0; move < movesPerTurn; ++move) {
            player.makeMove();
        }
        // The other's requests must find this one's done.
        while (engine::services().http->isWaiting()) {
            std::this_thread::yield();
        }
    }

    // Heals the connection and lets the game send whatever it holds. A visit to the lobby, which asks for
    // the rooms and the totals, gives it answers to go on with; the totals also replace any that the bad
    // connection altered on the way.
    void drainOutbox() {
        connection.mend();
        ASSERT_TRUE(player.findWayHome());
        if (!game.backEnd().isLogin()) {
            game.start();
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.backEnd().isLogin(); }, 300));
        game.open(&SceneManager::replaceToMultiplayer);
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.backEnd().countWaitingUploads() == 0 && !game.backEnd().isBusy(); }, 600));
        game.settle();
    }

    // The keys of the games and rounds that the device handed to its outbox and sent, with their actions.
    std::map<std::string, std::string> uploadKeys() const {
        static const std::regex key(R"re("upload_key":"([^"]+)")re");
        std::map<std::string, std::string> keys;
        for (const TestNetwork::Sent& sent : game.network.sent) {
            if (std::smatch found; std::regex_search(sent.json, found, key)) {
                keys[found[1].str()] = sent.action;
            }
        }
        return keys;
    }

    // Quits as a kill would, with the newest waiting upload's file cut short, and starts again.
    void restartWithADamagedOutbox() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.path / "outbox")) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        if (!files.empty()) {
            const std::filesystem::path& newest = std::ranges::max(files);
            std::filesystem::resize_file(newest, std::filesystem::file_size(newest) - 5);
        }
        game.start();
        game.wait(1);
    }

    // The keys of the uploads whose files were set aside as damaged, which no run can send any more.
    std::set<std::string> damagedKeys() const {
        static const std::regex key(R"re("key":"([^"]+)")re");
        std::set<std::string> keys;
        for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder.path / "outbox")) {
            const std::string text = engine::readFile(entry.path()).value_or("");
            if (std::smatch found; entry.path().string().find(".damaged") != std::string::npos &&
                                   std::regex_search(text, found, key)) {
                keys.insert(found[1].str());
            }
        }
        return keys;
    }

    int countGamesOpened() const {
        const auto events = game.host.argumentsOf("logEvent");
        return static_cast<int>(std::ranges::count_if(events, [](const std::string& event) {
            return event.starts_with("Enter the GameScreen") ||
                   event.starts_with("Enter the Multiplayer Game");
        }));
    }

    GameDriver game;
    RandomPlayer player;
    BadConnection connection;
};

class RandomPlayTest : public testing::TestWithParam<int> {};

// Two devices on one server take turns. For a long run, set DRUBO7_RANDOM_FRAMES (for each of the four cases)
// and DRUBO7_RANDOM_SEED.
TEST_P(RandomPlayTest, NothingBreaksNothingIsPaidTwiceAndHomeCanAlwaysBeReached) {
    constexpr int turnsBetweenReturns = 15;
    const auto seed = static_cast<std::uint64_t>(1000 * setting("DRUBO7_RANDOM_SEED", 0) + 10 * GetParam());
    const backend::SocialProfile alice{"11", "Alice", "alice@example.org", "http://example.org/alice"};
    const backend::SocialProfile bob{"22", "Bob", "bob@example.org", "http://example.org/bob"};
    TestServer server(smallWordLists());
    BadConnection::audit(server);
    Participant first({.frame = {108, 192}, .player = "Alice", .seed = seed, .server = &server}, alice, bob,
                      GetParam() % 2 == 0);
    Participant second({.frame = {120, 160},
                        .language = "ru",
                        .player = GetParam() % 2 ? "Bob" : "",
                        .seed = seed + 5,
                        .server = &server},
                       bob, alice);

    const auto framesMade = [&] { return first.game.getFrameCount() + second.game.getFrameCount(); };
    for (int turn = 1; framesMade() < setting("DRUBO7_RANDOM_FRAMES", 30'000) && !HasFailure(); ++turn) {
        for (Participant* participant : {&first, &second}) {
            participant->takeTurn();
            if (turn % turnsBetweenReturns == 0) {
                participant->connection.mend();
                ASSERT_TRUE(participant->player.findWayHome())
                    << "Stranded at " << testing::PrintToString(participant->game.texts());
            }
            // Half-way between two returns, while the connection is as bad as it gets.
            if (turn % turnsBetweenReturns == turnsBetweenReturns / 2) {
                participant->restartWithADamagedOutbox();
            }
        }
        ASSERT_GE(server.number("SELECT min(min(stones, skips, hints, solves)) FROM players"), 0);
        ASSERT_LE(server.number("SELECT count(*) FROM games WHERE seconds > 0"),
                  first.countGamesOpened() + second.countGamesOpened());
    }
    // Every game that either device played is on the server once, and each device shows what the server has.
    // Only a round can be refused for good, when its room has gone meanwhile.
    std::map<std::string, std::string> keys;
    std::size_t damaged = 0;
    for (Participant* participant : {&first, &second}) {
        participant->drainOutbox();
        keys.merge(participant->uploadKeys());
        EXPECT_EQ(participant->game.state().wallet.balances(), participant->game.serverBalances());
        // A damaged upload is lost, unless an earlier send of it got through.
        damaged += participant->damagedKeys().size();
        for (const std::string& key : participant->damagedKeys()) {
            if (server.number(fmt::format("SELECT count(*) FROM upload_keys WHERE key = '{}'", key)) == 0) {
                keys.erase(key);
            }
        }
    }
    static const std::regex refusal("refuses the upload ([^ ]+) for good");
    const std::string log = Driver::getLog();
    for (auto found = std::sregex_iterator(log.begin(), log.end(), refusal); found != std::sregex_iterator();
         ++found) {
        // The log also holds the runs before this one.
        if (const auto refused = keys.find((*found)[1].str()); refused != keys.end()) {
            EXPECT_EQ(refused->second, "send_multiplayer_game") << refused->first;
            keys.erase(refused);
        }
    }
    EXPECT_EQ(server.number("SELECT count(*) FROM upload_keys"), static_cast<long long>(keys.size()));
    for (const auto& [key, action] : keys) {
        EXPECT_EQ(server.number(fmt::format("SELECT count(*) FROM upload_keys WHERE key = '{}'", key)), 1)
            << action << " " << key;
    }
    EXPECT_EQ(server.number("SELECT count(*) FROM games"),
              server.number("SELECT count(DISTINCT game_id) FROM upload_keys WHERE game_id > 0"));
    fmt::print(
        "{} frames, {} resent requests, {} damaged uploads, {} games, {} rooms; the first player's moves: "
        "{}\n",
        framesMade(), first.connection.getResends() + second.connection.getResends(), damaged,
        server.number("SELECT count(*) FROM games"),
        server.number("SELECT total(seq) FROM sqlite_sequence WHERE name = 'rooms'"),
        testing::PrintToString(first.player.getMovesByScreen()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 4));

} // namespace
} // namespace support
