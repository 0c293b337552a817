/*
 * Drives the lobby of a running game against a test server: a test puts rooms on the server, opens
 * the lobby, taps rows and popups by picture or text key, and compares the screen, the requests
 * and the stones. The fixture signs the game in before the test body runs, while Bob acts on the
 * same server without a screen of his own. The lobby shows what it last fetched, so a room must
 * exist before openLobby, or a push message must prompt another fetch. Several tests hold back,
 * fail or replace a reply to catch the lobby in the middle of a request.
 */
#include "Core/EntryPoints.h"
#include "Match/MultiplayerScreen.h"
#include "Match/MultiplayerSettingsScreen.h"
#include "match/MatchSteps.h"

#include <gmock/gmock.h>

using namespace support;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LobbyTest : public testing::Test {
protected:
    LobbyTest() { game.startSignedIn(); }

    // Bob opens a room for the game's player and plays stage 1 to 2, which gives that player a row
    // with msAcceptBtn. Each call adds another room.
    int inviteFromBob() {
        const int room = bob.createRoom(game.playerId());
        passTurn(bob, room, 1, 2);
        return room;
    }

    GameDriver game;
    TestPlayer bob = facebookPlayer(game.server, "Bob", 11);
};

TEST_F(LobbyTest, FindsAPlayerByNicknameOrAddressAndSaysWhenThereIsNone) {
    for (const auto& [typed, notice] :
         {std::pair{"Nobody", "msNoUserText"}, {"nobody@example.org", "msNoEmailText"}}) {
        openLobby(game);
        searchFor(game, typed);
        EXPECT_TRUE(game.showsText(notice)) << typed;
        // Going back into the search popup shows that the notice of the failed search does not
        // outlive it.
        game.choose("btnNewChallenge.png");
        game.choose("longLabel.png");
        EXPECT_FALSE(game.showsText(notice) || game.showsText("msRapidGameBtn"));
    }
    for (const char* typed : {"Bob", "Bob@example.org"}) {
        openLobby(game);
        searchFor(game, typed);
        EXPECT_TRUE(game.shows("Ready to take on\nBob ?")) << typed;
    }
}

TEST_F(LobbyTest, AChallengeThatWasGivenUpLeavesNothingToTheNext) {
    openLobby(game);
    searchFor(game, "Bob");
    game.choose("btn_back.png");
    game.choose("btnNewChallenge.png");
    game.choose("msRapidGameBtn");
    drawOpponent(game);
    game.choose("mssPlayBtn");
    EXPECT_THAT(game.network.last("create_multiplayer_game"), HasSubstr(R"("friend":0)"));
}

TEST_F(LobbyTest, CancellingRemovesTheRowAndReturnsTheStakeWhoeverDoesIt) {
    TestPlayer alice = TestPlayer::signedIn(game.server, "Alice");
    // Alice is the game's own account, acting from elsewhere, so her stakes leave the game's
    // balance. Five letters cost 200 and four cost 100, hence 1000 - 200 - 100 = 700. The X on her
    // four-letter room brings 800, and Bob's refusal of the other room brings back the last 200.
    const int declined = alice.createRoom(bob.id, 5);
    passTurn(alice, alice.createRoom(bob.id), 1, 2);
    alice.startTurn(declined, 1);
    inviteFromBob();
    openLobby(game);
    EXPECT_TRUE(hasStones(game, 700));

    game.choose("btn_X.png");
    EXPECT_FALSE(game.showsText("msPlayAgainBtn"));
    EXPECT_TRUE(hasStones(game, 800));
    // This X declines Bob's invitation, so the stake goes back to him and the player's 800 stays
    // as it is.
    game.choose("btn_X.png");
    EXPECT_FALSE(game.showsText("msAcceptBtn"));
    EXPECT_EQ(bob.stones(), 1000);

    bob.closeRoom(declined, false);
    // The lobby does not know yet that Bob closed the room. The push makes it fetch the list
    // again.
    cppReceivePush("Drubo7", "News");
    game.settle();
    EXPECT_FALSE(game.shows("Bob"));
    EXPECT_TRUE(hasStones(game, 1000));
}

TEST_F(LobbyTest, ACancellationWhoseReplyLacksTheTotalsLeavesTheStonesAndTheRow) {
    inviteFromBob();
    openLobby(game);
    // The prepared reply carries a stone count but not the rest of the totals, so it must count as
    // a failure: the row has to survive for the second press.
    game.network.answerNext("close_multiplayer_game", R"({"is_finish":0, "stones":1000})");
    game.choose("btn_X.png");
    game.dismissError();
    EXPECT_TRUE(hasStones(game, 1000));
    game.choose("btn_X.png");
    EXPECT_FALSE(game.showsText("msAcceptBtn"));
}

TEST_F(LobbyTest, ScrollingStoppingTheListOrSwipingPressesNoRowsButton) {
    for (int count = 0; count < 10; ++count) {
        inviteFromBob();
    }
    openLobby(game);
    game.network.sent.clear();
    // The picture is looked up anew at each call, because the rows have moved since the last drag.
    // Index 3 picks the fourth match, hence the ten rooms.
    const auto middleOf = [this](const char* picture) { return game.find(picture).at(3).box.centre(); };
    for (const char* picture : {"btn_X.png", "btn_Waiting.png"}) {
        game.drag(middleOf(picture), middleOf(picture) + engine::Vec2{0, 300});
        game.wait(2);
    }
    // The heading has left the screen, which proves that the drags scrolled the list and were not
    // simply ignored.
    EXPECT_FALSE(game.showsText("msInvites"));

    // A drag of a tenth of a second leaves the list rolling, and the tap that follows must stop it
    // without pressing the X under the finger.
    game.drag(window(0.3f, 0.5f), window(0.3f, 0.4f), 0.1f);
    game.tapAt(middleOf("btn_X.png"));

    game.drag(middleOf("btn_Waiting.png"), middleOf("btn_Waiting.png") + engine::Vec2{180, 0}, 0.1f);
    game.settle();
    EXPECT_THAT(game.network.actions(), IsEmpty());
}

TEST_F(LobbyTest, TakesOneRowActionAtATimeEvenWhileTheListIsBeingFetched) {
    inviteFromBob();
    openLobby(game);
    // With replies held, the fetch and the accepted row are both still under way when the X is
    // tapped. The first tap wins, so no close request may go out.
    game.network.holding = true;
    cppReceivePush("Drubo7", "News");
    game.tapText("msAcceptBtn");
    game.tap("btn_X.png");
    game.network.holding = false;
    EXPECT_TRUE(game.waitForScene<MultiplayerSettingsScreen>());
    EXPECT_EQ(game.network.count("close_multiplayer_game"), 0);
}

TEST_F(LobbyTest, StaysUsableAfterAFailureAndOpensNoRoomOfAnUnknownLength) {
    const int cancelled = inviteFromBob();
    openLobby(game);
    // Bob withdraws after the list was fetched, so the row that the player accepts no longer has
    // an open room behind it.
    bob.closeRoom(cancelled, false);
    game.choose("msAcceptBtn");
    game.dismissError();
    EXPECT_FALSE(game.shows("Bob"));

    inviteFromBob();
    openLobby(game);
    game.network.failNext("close_multiplayer_game");
    game.choose("btn_X.png");
    game.dismissError();
    // Lengths of 8 and 3 letters are refused whatever the stage says, and the lobby stays open.
    // The row also has to survive the failed close above, since it is accepted again here.
    for (const char* room : {R"({"letters":8,"stage":2})", R"({"letters":3,"stage":15})"}) {
        game.network.answerNext("get_roominfo", room);
        game.choose("msAcceptBtn");
        game.dismissError();
        ASSERT_TRUE(game.running<MultiplayerScreen>());
    }
    game.choose("msAcceptBtn");
    EXPECT_TRUE(game.running<MultiplayerSettingsScreen>());
}

TEST_F(LobbyTest, ShowsTheFirstOfferOfEachRoomThatHasAnOpponent) {
    // Doubled braces are literal ones for fmt::format. All rows have close set, so a row's button
    // depends on what else it offers.
    const auto row = [](const char* name, int enemyId, int playTurn, int skip) {
        return fmt::format(
            R"({{"room_id":1,"is_your":1,"language":"en","letters":4,"seed":1,"stage":1,"avatar":"","bet":100,)"
            R"("name":"{}","enemy_id":{},"play_turn":{},)"
            R"("play_again":0,"waiting":0,"skip":{},"close":1,"finish":0}})",
            name, enemyId, playTurn, skip);
    };
    game.network.answerNext("get_multiplayer_games",
                            fmt::format(R"({{"games":[{},{},{}]}})", row("Gone", -1, 1, 0),
                                        row("Both", 2, 1, 1), row("Idle", 3, 0, 0)));
    openLobby(game);
    // An enemy_id of -1 hides "Gone". "Both" could play, skip or close but shows msPlayTurnBtn
    // alone, while "Idle" can do no more than close and accounts for the single X.
    EXPECT_TRUE(game.shows("Both") && game.shows("Idle") && !game.shows("Gone"));
    EXPECT_EQ(game.find(game.text("msPlayTurnBtn")).size(), 1u);
    EXPECT_EQ(game.find("btn_X.png").size(), 1u);
    EXPECT_FALSE(game.showsText("msSkipBtn"));
}

TEST_F(LobbyTest, TheSideMenuIgnoresASwipeDuringARowActionAndItsButtonChangesTheMusic) {
    const auto swipeOpensMenu = [this] {
        game.drag(window(0.05f, 0.8f), window(0.95f, 0.8f));
        game.wait(0.5f);
        return !game.running<MultiplayerScreen>()->isSideMenuClosed();
    };
    inviteFromBob();
    openLobby(game);
    const std::string lobbyMusic = game.getAudio().music;
    game.network.holding = true;
    game.tap("btn_X.png");
    // The close request is still unanswered, so the swipe from the left edge must do nothing. The
    // same swipe works once the reply is in.
    EXPECT_FALSE(swipeOpensMenu());
    game.releaseReplies();
    EXPECT_TRUE(swipeOpensMenu());
    // Opening the menu leaves the music alone; pressing its button is what changes it.
    EXPECT_EQ(game.getAudio().music, lobbyMusic);
    game.choose(sideMenuButton);
    EXPECT_NE(game.getAudio().music, lobbyMusic);
}

TEST_F(LobbyTest, TellsAPlayerWhoseSignInFailedWhyItStaysEmpty) {
    // The failure is set up before the restart, so that it hits the sign-in of the new start.
    game.network.failNext("login_by_gp");
    game.start();
    game.settle();
    game.scenes().replaceToMultiplayer();
    game.settle();
    EXPECT_TRUE(game.running<MultiplayerScreen>() && game.showsServerError());
}

TEST_F(LobbyTest, FillsAfterAStartFromAPushMessage) {
    inviteFromBob();
    game.host.openedFromPush = true;
    game.network.holding = true;
    game.start();
    // The lobby must already be running while the replies are held, and fill in when they arrive.
    game.wait(1);
    ASSERT_TRUE(game.running<MultiplayerScreen>());
    game.releaseReplies();
    EXPECT_TRUE(hasStones(game, 1000));
    EXPECT_EQ(game.find("5").size(), 2u) << "skips and hints";
    game.choose("msAcceptBtn");
    EXPECT_TRUE(game.shows("English"));
}

} // namespace
