#include "MatchSteps.h"

#include "Match/MatchProgressionScreen.h"
#include "Widgets/InfoBar.h"
#include "support/PlayByTouch.h"

#include <algorithm>

namespace support {

void openLobby(GameDriver& game) {
    game.scenes().replaceToMultiplayer();
    game.settle();
}

void press(GameDriver& game, const std::string& keyOrPicture) {
    game.tap(keyOrPicture.ends_with(".png") ? keyOrPicture : game.text(keyOrPicture));
    game.settle();
}

void searchFor(GameDriver& game, const std::string& typed) {
    press(game, "btnNewChallenge.png");
    press(game, "msEmailGameBtn");
    game.tap("white_label.png");
    game.type(typed);
    press(game, "msStartBtn");
}

void drawOpponent(GameDriver& game) {
    press(game, "btn_searchOpponent.png");
    ASSERT_TRUE(game.waitFor("btn_Play1.png"));
}

std::vector<std::string> playRound(GameDriver& game, int wordCount) {
    const std::vector<std::string> words = findWords(game, wordCount);
    quitGame(game);
    game.settle();
    press(game, "yellowBtn.png");
    EXPECT_TRUE(game.running<MatchProgressionScreen>());
    return words;
}

void dismissError(GameDriver& game) {
    EXPECT_TRUE(game.showsServerError());
    game.tapAt({10, 10});
    game.settle();
}

void setServerStones(GameDriver& game, int stones) {
    game.server.sql(fmt::format("UPDATE players SET stones = {} WHERE id = {}", stones, game.playerId()));
}

testing::AssertionResult hasStones(GameDriver& game, int stones) {
    const auto onServer =
        game.server.number(fmt::format("SELECT stones FROM players WHERE id = {}", game.playerId()));
    const int inGame = game.state().balances.stones;
    bool barAgrees = true;
    for (const Driver::Shown& plate : game.find("yellowOval.png")) {
        barAgrees =
            std::ranges::any_of(game.find(getFormattedCoins(stones)), [&plate](const Driver::Shown& label) {
                return plate.box.contains(label.box.centre());
            });
    }
    return testing::AssertionResult(onServer == stones && inGame == stones && barAgrees)
           << "server " << onServer << ", game " << inGame << ", screen "
           << testing::PrintToString(game.texts());
}

void passTurn(TestPlayer& player, int room, int startStage, int endStage) {
    EXPECT_EQ(player.startTurn(room, startStage).number("rejected"), 0);
    EXPECT_EQ(player.sendRound(room, endStage, {}).number("rejected"), 0);
}

TestPlayer facebookPlayer(TestServer& server, const std::string& nickname, int facebookId) {
    TestPlayer player = TestPlayer::signedIn(server.port(), nickname);
    const ServerReply reply = player.send(
        "link_by_fb", R"("fb_id":{},"fb_email":"{}@example.org","fb_avatar":"")", facebookId, nickname);
    EXPECT_EQ(reply.error(), 0);
    return player;
}

} // namespace support
