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
    // first turn. The accounts are the game-service names that the player may sign in with, the empty one
    // for none.
    Participant(const GameSettings& settings, const backend::SocialProfile& profile,
                const backend::SocialProfile& acquaintance, std::vector<std::string> accounts,
                bool withoutServer = false)
        : game(settings), player(game, settings.seed), connection(game, settings.seed + 1),
          chances(settings.seed + 2), accounts(std::move(accounts)) {
        game.host.facebook = {profile, {{acquaintance.id, acquaintance.name, acquaintance.avatar}}};
        game.host.twitter = game.host.facebook;
        game.network.downloads[acquaintance.avatar] = *engine::readFile(assetFolder() / "res/logo.png");
        game.network.cut = withoutServer;
        accountsUsed.insert(game.host.player);
        game.start();
        game.wait(1);
    }

    // Now and then, at any moment of the turn, the program is killed and started again: more often while
    // uploads wait, so that damage between the runs finds some.
    void takeTurn() {
        constexpr int movesPerTurn = 12;
        connection.wander();
        const int restartPercent = waitingFiles().empty() ? 15 : 50;
        const int restartBefore =
            chances.between(0, 99) < restartPercent ? chances.between(0, movesPerTurn - 1) : -1;
        for (int move = 0; move < movesPerTurn; ++move) {
            if (move == restartBefore) {
                restart();
            }
            player.makeMove();
        }
        // The other's requests must find this one's done.
        while (engine::services().http->isWaiting()) {
            std::this_thread::yield();
        }
        noteWaitingUploads();
    }

    // Between the runs, the player may sign in with another account or none, the server may be out of reach
    // at the start, and one waiting upload's file may be cut short or made unreadable, or one made unreadable
    // before may be readable again.
    void restart() {
        noteWaitingUploads();
        if (chances.between(0, 2) == 0) {
            game.host.player = accounts[chances.between(0, static_cast<int>(accounts.size()) - 1)];
            accountsUsed.insert(game.host.player);
        }
        ++restarts;
        switch (chances.between(0, 5)) {
        case 0:
        case 1: cutAnUploadShort(); break;
        case 2:
        case 3: makeAnUploadUnreadable(); break;
        case 4: mendUnreadableUploads(); break;
        default: break;
        }
        switch (chances.between(0, 3)) {
        case 0: game.setOffline(true); break;
        case 1: game.network.cut = true; break;
        default: break;
        }
        connection.forgetServed();
        game.start();
        game.wait(1);
    }

    // Heals the connection, signs in each account that the device has used, and lets the game send what it
    // holds for it. A visit to the lobby, which asks for the rooms and the totals, gives it answers to go on
    // with; the totals also replace any that the bad connection altered on the way. Each account's balances
    // on the device must then be the server's.
    void settleEveryAccount() {
        mendUnreadableUploads();
        for (const std::string& account : accountsUsed) {
            SCOPED_TRACE(account.empty() ? "anonymous" : account);
            game.host.player = account;
            connection.mend();
            game.start();
            ASSERT_TRUE(player.findWayHome());
            ASSERT_TRUE(game.waitUntil([&] { return game.backEnd().isLogin(); }, 300));
            game.open(&SceneManager::replaceToMultiplayer);
            ASSERT_TRUE(game.waitUntil(
                [&] { return countWaitingFor(game.playerId()) == 0 && !game.backEnd().isBusy(); }, 600));
            game.settle();
            EXPECT_EQ(game.state().wallet.balances(), game.serverBalances());
            noteWaitingUploads();
        }
        EXPECT_EQ(game.backEnd().countWaitingUploads(), 0U);
    }

    // The keys of the games and rounds that the device sent, with their actions.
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

    // The files of the uploads that wait, readable or not.
    std::vector<std::filesystem::path> waitingFiles() const {
        std::vector<std::filesystem::path> files;
        // The game makes the folder when it first needs it.
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::directory_iterator(game.dataFolder.path / "outbox", missing)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // Also those that were never sent: each must reach the server, unless its file was spoilt.
    void noteWaitingUploads() {
        static const std::regex key(R"re("key":"([^"]+)", "action":"([^"]+)")re");
        for (const std::filesystem::path& file : waitingFiles()) {
            const std::string text = engine::readFile(file).value_or("");
            if (std::smatch found; std::regex_search(text, found, key)) {
                keysOnDisk[found[1].str()] = found[2].str();
            }
        }
    }

    int countWaitingFor(int playerId) const {
        static const std::regex owner(R"re("player_id":(-?\d+))re");
        return static_cast<int>(std::ranges::count_if(waitingFiles(), [&](const std::filesystem::path& file) {
            const std::string text = engine::readFile(file).value_or("");
            std::smatch found;
            return std::regex_search(text, found, owner) &&
                   (std::stoi(found[1].str()) == playerId || std::stoi(found[1].str()) == 0);
        }));
    }

    std::optional<std::filesystem::path> anyWaitingFile() {
        std::vector<std::filesystem::path> files = waitingFiles();
        std::erase_if(files, [](const std::filesystem::path& file) { return !is_regular_file(file); });
        if (files.empty()) {
            return std::nullopt;
        }
        return files[chances.between(0, static_cast<int>(files.size()) - 1)];
    }

    // Its upload is lost, and no other.
    void cutAnUploadShort() {
        static const std::regex key(R"re("key":"([^"]+)")re");
        if (const std::optional<std::filesystem::path> file = anyWaitingFile()) {
            const std::string text = *engine::readFile(*file);
            if (std::smatch found; std::regex_search(text, found, key)) {
                spoilt.insert(found[1].str());
            }
            std::filesystem::resize_file(*file, chances.between(0, static_cast<int>(text.size()) - 1));
        }
    }

    // As a folder in its place does, or a file of another user's: it waits, and nothing is lost.
    void makeAnUploadUnreadable() {
        if (const std::optional<std::filesystem::path> file = anyWaitingFile()) {
            unreadable[*file] = *engine::readFile(*file);
            ++madeUnreadable;
            std::filesystem::remove(*file);
            std::filesystem::create_directory(*file);
        }
    }

    // Where the player finds them: one that the game has taken away is lost.
    void mendUnreadableUploads() {
        for (const auto& [file, text] : unreadable) {
            if (is_directory(file)) {
                std::filesystem::remove(file);
                ASSERT_TRUE(engine::replaceFile(file, text));
            }
        }
        unreadable.clear();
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
    engine::Random chances;
    const std::vector<std::string> accounts;
    std::set<std::string> accountsUsed;
    // The keys and actions of the uploads that the outbox's folder has held.
    std::map<std::string, std::string> keysOnDisk;
    // The uploads whose files were cut short, which no later run can send.
    std::set<std::string> spoilt;
    std::map<std::filesystem::path, std::string> unreadable;
    int restarts = 0;
    int madeUnreadable = 0;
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
                      {"Alice", "Carol", ""}, GetParam() % 2 == 0);
    Participant second({.frame = {120, 160},
                        .language = "ru",
                        .player = GetParam() % 2 ? "Bob" : "",
                        .seed = seed + 5,
                        .server = &server},
                       bob, alice, {"Bob", "Dave", ""});

    const auto framesMade = [&] { return first.game.getFrameCount() + second.game.getFrameCount(); };
    for (int turn = 1; framesMade() < setting("DRUBO7_RANDOM_FRAMES", 30'000) && !HasFailure(); ++turn) {
        for (Participant* participant : {&first, &second}) {
            participant->takeTurn();
            if (turn % turnsBetweenReturns == 0) {
                participant->connection.mend();
                ASSERT_TRUE(participant->player.findWayHome())
                    << "Stranded at " << testing::PrintToString(participant->game.texts());
            }
        }
        ASSERT_GE(server.number("SELECT min(min(stones, skips, hints, solves)) FROM players"), 0);
        ASSERT_LE(server.number("SELECT count(*) FROM games WHERE seconds > 0"),
                  first.countGamesOpened() + second.countGamesOpened());
    }
    // Every game that either device played is on the server once, and each device shows what the server has
    // for each of its accounts. Only a round can be refused for good, when its room has gone meanwhile (an
    // earlier send of it may have got through before), and only an upload whose file was cut short can be
    // lost, unless an earlier send of it got through.
    std::map<std::string, std::string> keys;
    std::size_t spoilt = 0;
    for (Participant* participant : {&first, &second}) {
        participant->settleEveryAccount();
        keys.merge(participant->uploadKeys());
        keys.merge(participant->keysOnDisk);
        spoilt += participant->spoilt.size();
        for (const std::string& key : participant->spoilt) {
            const auto count =
                server.number(fmt::format("SELECT count(*) FROM upload_keys WHERE key = '{}'", key));
            EXPECT_LE(count, 1) << key;
            if (count == 0) {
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
            const std::string kept = fmt::format("FROM upload_keys WHERE key = '{}'", refused->first);
            EXPECT_EQ(
                server.number(fmt::format("SELECT count(*) {} AND room_id IN (SELECT id FROM rooms)", kept)),
                0)
                << refused->first << " was refused, but its room is there";
            if (server.number("SELECT count(*) " + kept) == 0) {
                keys.erase(refused);
            }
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
        "{} frames, {} resent requests, {} restarts, {} uploads cut short and {} made unreadable, {} and {} "
        "accounts, {} merge requests, {} games, {} rooms; the first player's moves: {}\n",
        framesMade(), first.connection.getResends() + second.connection.getResends(),
        first.restarts + second.restarts, spoilt, first.madeUnreadable + second.madeUnreadable,
        first.accountsUsed.size(), second.accountsUsed.size(),
        first.game.network.count("migrate_user") + second.game.network.count("migrate_user"),
        server.number("SELECT count(*) FROM games"),
        server.number("SELECT total(seq) FROM sqlite_sequence WHERE name = 'rooms'"),
        testing::PrintToString(first.player.getMovesByScreen()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 4));

} // namespace
} // namespace support
