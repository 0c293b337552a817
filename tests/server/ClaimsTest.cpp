#include "ServerTest.h"

namespace support {
namespace {

class ServerClaimsTest : public ServerTest {
protected:
    const int stop = server.wordId("STOP");
    const int pots = server.wordId("POTS");
    const int word = server.wordId("WORD");
    const int stone = server.wordId("STONE");
};

TEST_F(ServerClaimsTest, NoUploadThatNoPlayerCouldHavePlayedPaysOrChangesAnything) {
    const std::vector<std::pair<const char*, PlayedGame>> forgeries{
        {"one word listed 34 times, found 10000 times each, in a second",
         {.score = 10'000'000, .words = std::vector<PlayedWord>(34, {stop, 10'000}), .seconds = 1}},
        {"500 words in ten seconds", {.score = 15'000, .words = {{stop, 250}, {pots, 250}}, .seconds = 10}},
        {"one word found 200 times", {.score = 6000, .words = {{stop, 200}}}},
        {"a word listed twice", {.score = 20, .words = {{stop}, {stop}}}},
        {"longer than the clock of four words", {.score = 40, .words = {{stop, 4}}, .seconds = 60}},
        {"more words lost than the seconds allow", {.words = {{word, 0, 200}}, .seconds = 10}},
    };
    const TestServer::Table before = gameState();
    for (const auto& [name, forged] : forgeries) {
        EXPECT_THAT(ann.sendGame(forged), IsRefused(ErrorCode::WrongParams)) << name;
        const int room = ann.createRoom(bob.id);
        ann.startTurn(room, 1);
        EXPECT_THAT(ann.sendRound(room, 2, forged), IsRefused(ErrorCode::WrongParams)) << name;
        ann.closeRoom(room, false);
    }
    EXPECT_EQ(gameState(), before);
}

TEST_F(ServerClaimsTest, AGameMayFindAsManyWordsAndLastAsLongAsItsClockAllows) {
    struct Case {
        int finds;
        int solves;
        int seconds;
        int letters;
        bool isPossible;
    };
    // A word is checked at least 0.2 s of the clock after its letters appear, unless it is solved or skipped:
    // 30 s hold 155 checks, their perfect streaks win 62 skips, and a word is left at the end. Each word adds
    // its letters less two seconds to the clock, and a perfect streak of five more.
    for (const auto& [finds, solves, seconds, letters, isPossible] : {Case{218, 0, 30, 4, true},
                                                                      {219, 0, 30, 4, false},
                                                                      {219, -1, 30, 4, true},
                                                                      {5, 0, 46, 4, true},
                                                                      {5, 0, 47, 4, false},
                                                                      {5, 0, 83, 5, true},
                                                                      {5, 0, 84, 5, false}}) {
        const int found = letters == 4 ? stop : stone;
        const ServerReply reply = ann.sendGame({.score = finds * 5 * (letters - 2),
                                                .words = {{found, finds}},
                                                .solves = solves,
                                                .seconds = seconds,
                                                .letters = letters});
        EXPECT_EQ(reply.error() == 0, isPossible) << finds << " words in " << seconds << " s";
    }
}

TEST_F(ServerClaimsTest, WordsOfGamesPlayedOfflineCountWhenThereWasTimeToPlayThem) {
    // Far more than thirty seconds can find: the rest is from games that the device did not upload.
    const PlayedGame afterOfflineGames{.score = 100, .words = {{stop, 200}, {word, 0, 60}}};
    ann.sendGame(scoring(100));
    EXPECT_THAT(ann.sendGame(afterOfflineGames), IsRefused(ErrorCode::WrongParams));
    server.setTime(server.now() + 110);
    const int room = ann.createRoom(bob.id);
    ann.startTurn(room, 1);
    EXPECT_TRUE(holds(ann.sendRound(room, 2, {}), {{"rejected", 0}})) << "a skipped turn sends no words";
    EXPECT_TRUE(holds(ann.sendGame(afterOfflineGames), {{"stones", 920}}));
    EXPECT_THAT(ann.sendGame(afterOfflineGames), IsRefused(ErrorCode::WrongParams))
        << "the device has just sent all that it played";

    ann.deviceId = "another device of Ann";
    EXPECT_EQ(ann.sendGame(afterOfflineGames).error(), 0) << "it may have played since Ann registered";
    EXPECT_THAT(ann.sendGame(afterOfflineGames), IsRefused(ErrorCode::WrongParams));
}

} // namespace
} // namespace support
