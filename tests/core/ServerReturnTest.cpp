/*
 * Checks that a screen opened while the server is away fills in by itself once it is back. Each
 * test first reads the texts of the filled screen as a yardstick, then sets network.cut, opens the
 * screen and waits until the error shows. After the cut ends, the same texts must appear and the
 * popup must go within 30 seconds, with no tap or screen change in between. The fixture puts
 * enough on the server for the screens to differ from empty ones.
 */
#include "Match/MatchStage.h"
#include "support/GameDriver.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace support;

namespace {

// A screen that shows what it asks the server for, and the tab to choose once it is open.
struct FilledScreen {
    const char* name;
    // A member function of SceneManager, so that one loop can open any of the screens.
    void (SceneManager::*open)(SceneManager::Slide);
    // Null for a screen that is read as it opens.
    const char* tab = nullptr;
};

// How long the server is away after the screen has asked: long enough for the player to be told, and either
// short enough for a resend to get through, or so long that the request is given up.
struct Outage {
    const char* name;
    float seconds;
    // Whether the client has stopped trying by the end of the outage, which the test reads from
    // isBusy().
    bool givenUp;
};

class ServerReturnTest : public testing::Test {
protected:
    ServerReturnTest() {
        game.host.facebook = {{"10", "Alice Liddell"}, {{"11", "Bob Stone", ""}}};
        // Links Bob's account to the id 11 that Alice's friend list names, so that the server can
        // match the friend to a player.
        EXPECT_EQ(bob.send("link_by_fb", R"("fb_id":11,"fb_email":"bob@example.org","fb_avatar":"")").error(),
                  0);
        game.startSignedIn();
        // Gives the leaderboard a row, under the language that the game asks for.
        game.server.addRankedPlayer("Player 1", 1000, game.state().getLanguagesPrefix());
        PlayedGame played{.score = 10, .words = {{.id = game.server.wordId("STOP")}}};
        // Sends a game for the same player from a second client, so the statistics have something
        // to show.
        EXPECT_EQ(TestPlayer::signedIn(game.server, game.host.player).sendGame(played).error(), 0);
        // Signed in to Facebook, as the way to the friends goes.
        game.open(&SceneManager::replaceToMultiplayer);
        game.choose("btnNewChallenge.png");
        game.choose("msSocialGameBtn");
        game.choose("btn_facebook.png");
    }

    // What the screen shows with the server there all along.
    std::vector<std::string> readFilled(const FilledScreen& screen) {
        game.open(screen.open);
        chooseTab(screen);
        game.settle();
        return game.texts();
    }

    void chooseTab(const FilledScreen& screen) {
        if (screen.tab) {
            game.tap(screen.tab);
        }
    }

    // Further texts on the screen, such as an error popup, do not matter, and a text wanted twice
    // needs to be there just once. The copy is sorted because binary_search requires it.
    bool showsAllOf(const std::vector<std::string>& wanted) {
        std::vector<std::string> shown = game.texts();
        std::ranges::sort(shown);
        return std::ranges::all_of(
            wanted, [&](const std::string& text) { return std::ranges::binary_search(shown, text); });
    }

    // Must stay before bob, whose initializer needs the port of this game's server.
    GameDriver game;
    TestPlayer bob = TestPlayer::signedIn(game.server.port(), "Bob");
};

TEST_F(ServerReturnTest, AScreenFillsInAndItsPopupGoesOnceTheServerAnswersAgainWithoutLeavingIt) {
    const FilledScreen screens[]{
        {"lobby", &SceneManager::replaceToMultiplayer},
        {"friends", &SceneManager::replaceToFriends},
        {"leaderboard", &SceneManager::replaceToLeaderBoard},
        {"statistics", &SceneManager::replaceToAchievements, "Statistics"},
    };
    // The client is still trying after 20 seconds and has given up after 100. The two cases
    // recover in different ways: a resend gets through, or the screen's data has to be requested
    // again.
    const Outage outages[]{{"a resend gets through", 20, false}, {"the request is given up", 100, true}};
    for (const FilledScreen& screen : screens) {
        const std::vector<std::string> filled = readFilled(screen);
        for (const auto& [outage, seconds, givenUp] : outages) {
            SCOPED_TRACE(screen.name);
            SCOPED_TRACE(outage);
            // Leaves the screen first, so that it opens anew and has to ask while the server is
            // away.
            game.open(&SceneManager::replaceToHome);
            game.network.cut = true;
            (game.scenes().*screen.open)({});
            // Gives the screen time to open before its tab is tapped.
            game.wait(1);
            chooseTab(screen);
            game.wait(seconds);
            EXPECT_TRUE(game.showsServerError());
            EXPECT_FALSE(showsAllOf(filled));
            // The two must differ: a client that is busy has not given up, and one that has given
            // up is idle.
            EXPECT_NE(game.backEnd().isBusy(), givenUp);

            game.network.cut = false;
            EXPECT_TRUE(game.waitUntil([&] { return showsAllOf(filled) && !game.showsServerError(); }, 30));
        }
    }
}

TEST_F(ServerReturnTest, AGameThatStartedWithoutItsServerSignsInAndFillsTheLobbyWithoutLeavingIt) {
    // Read before the restart, while the server still answers.
    const std::vector<std::string> filled = readFilled({"lobby", &SceneManager::replaceToMultiplayer});
    game.network.cut = true;
    game.start();
    game.wait(40);
    game.scenes().replaceToMultiplayer();
    game.wait(5);
    // The lobby was opened without a sign-in, so after the cut the game has to sign in before the
    // lobby can fill.
    ASSERT_FALSE(game.backEnd().isLogin());
    EXPECT_TRUE(game.showsServerError());
    EXPECT_FALSE(showsAllOf(filled));

    game.network.cut = false;
    EXPECT_TRUE(game.waitUntil([&] { return showsAllOf(filled) && !game.showsServerError(); }, 30));
}

TEST_F(ServerReturnTest, AfterADecidedMatchTheBalancesAreFetchedOnceTheServerAnswersAgain) {
    game.setServerBalances({.stones = 1300, .skips = 6, .hints = 4, .solves = 2});
    game.state().match = {.challengeState = MatchStage::senderWon, .sender = true, .opponent = "Bob"};
    game.network.cut = true;
    game.scenes().replaceToMatchProgression(
        {}, {.bet = 100, .letters = 4, .language = "en", .rounds = {9, 8, 7}});
    game.wait(100);
    EXPECT_TRUE(game.showsServerError());
    // Shows that 1300 has not arrived yet, so finding it below proves a fetch after the server
    // came back.
    EXPECT_NE(game.state().wallet.balances().stones, 1300);

    game.network.cut = false;
    EXPECT_TRUE(game.waitUntil(
        [&] { return game.state().wallet.balances().stones == 1300 && !game.showsServerError(); }, 30));
}

TEST_F(ServerReturnTest, AnOpenPanelOfAPlayersFiguresFillsInOnceTheServerAnswersAgain) {
    readFilled({"leaderboard", &SceneManager::replaceToLeaderBoard});
    const auto texts = game.texts();
    // The line break after the name keeps out names that merely begin alike, such as "Player 10".
    const std::string row =
        *std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("Player 1\n"); });
    game.tap(row);
    game.settle();
    const std::vector<std::string> filled = game.texts();
    // Closes the panel, so that the next tap on the row has to ask for the figures again, this
    // time without the server.
    game.tap("btn_ClosePanel.png");

    game.network.cut = true;
    game.tap(row);
    game.wait(100);
    EXPECT_TRUE(game.showsServerError());
    EXPECT_FALSE(showsAllOf(filled));

    game.network.cut = false;
    EXPECT_TRUE(game.waitUntil([&] { return showsAllOf(filled) && !game.showsServerError(); }, 30));
}

} // namespace
