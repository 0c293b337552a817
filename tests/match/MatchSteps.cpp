/*
 * Bundles the taps and server calls that the match tests share, so that a test reads as a course
 * of play. Some steps drive the game's screens, others act for a player directly on the server,
 * and hasStones compares the two sides. Failures are reported through gtest expectations inside
 * the steps.
 */
#include "match/MatchSteps.h"

#include "Match/MatchProgressionScreen.h"
#include "Widgets/InfoBar.h"
#include "support/PlayByTouch.h"

#include <algorithm>

namespace support {

void openLobby(GameDriver& game) {
    game.open(&SceneManager::replaceToMultiplayer);
}

void searchFor(GameDriver& game, const std::string& typed) {
    game.choose("btnNewChallenge.png");
    game.choose("msEmailGameBtn");
    game.tap("white_label.png");
    game.type(typed);
    game.choose("msStartBtn");
}

void drawOpponent(GameDriver& game) {
    game.choose("btn_searchOpponent.png");
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(game.waitFor("btn_Play1.png"));
}

std::vector<std::string> playRound(GameDriver& game, int wordCount) {
    // The words must be found before quitGame, which leaves the play screen.
    const std::vector<std::string> words = findWords(game, wordCount);
    quitGame(game);
    game.settle();
    game.choose("yellowBtn.png");
    EXPECT_TRUE(game.running<MatchProgressionScreen>());
    return words;
}

void setServerStones(GameDriver& game, int stones) {
    // The whole set of balances is read first, so that writing it back changes nothing but the
    // stones.
    backend::Balances balances = game.serverBalances();
    balances.stones = stones;
    game.setServerBalances(balances);
}

testing::AssertionResult hasStones(GameDriver& game, int stones) {
    const int onServer = game.serverBalances().stones;
    const int inGame = game.state().wallet.balances().stones;
    // A screen without the stone bar counts as agreeing, so the check works there too.
    bool barAgrees = true;
    for (const Driver::Shown& plate : game.find("yellowOval.png")) {
        barAgrees =
            std::ranges::any_of(game.find(getFormattedCoins(stones)), [&plate](const Driver::Shown& label) {
                // The same number may stand elsewhere on the screen, so the label has to lie on
                // the plate.
                return plate.box.contains(label.box.centre());
            });
    }
    return testing::AssertionResult(onServer == stones && inGame == stones && barAgrees)
           << "server " << onServer << ", game " << inGame << ", screen "
           << testing::PrintToString(game.texts());
}

void passTurn(TestPlayer& player, int room, int startStage, int endStage) {
    EXPECT_EQ(player.startTurn(room, startStage).number("rejected"), 0);
    // The empty game scores nothing, which makes this a skipped turn.
    EXPECT_EQ(player.sendRound(room, endStage, {}).number("rejected"), 0);
}

TestPlayer facebookPlayer(TestServer& server, const std::string& nickname, int facebookId) {
    TestPlayer player = TestPlayer::signedIn(server, nickname);
    const ServerReply reply = player.send(
        "link_by_fb", R"("fb_id":{},"fb_email":"{}@example.org","fb_avatar":"")", facebookId, nickname);
    EXPECT_EQ(reply.error(), 0);
    return player;
}

} // namespace support
