/*
 * Drives the panels and small widgets through simulated taps, wheel turns and waits, then checks
 * what is on screen and what reached the host or a callback. The fixture signs in and shows a
 * plain screen, and each test puts its widget on that. The times and positions in the tests are
 * part of the behaviour they pin down.
 */
#include "Widgets/LanguageList.h"
#include "Widgets/PieChart.h"
#include "Widgets/SharingPanel.h"
#include "Widgets/SocialButton.h"
#include "Widgets/WordListPanel.h"
#include "widgets/TestScreens.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using namespace support;
using backend::SocialNetwork;
using testing::ElementsAre;

namespace {

class PanelsTest : public testing::Test {
protected:
    PanelsTest() {
        game.startSignedIn();
        screen = &show<PlainScreen>(game);
    }

    // Links the account in the game state. A button that is already on screen still has to be
    // refreshed to show it.
    void connectFacebook() {
        game.state().loadFBDataToAWS({.id = "42", .name = "Alice Liddell", .email = "", .avatar = ""});
        game.settle();
    }

    GameDriver game;
    PlainScreen* screen;
};

TEST_F(PanelsTest, SharingPostsToALinkedNetworkAndLogsInToTheOther) {
    connectFacebook();
    // A tap on any of the three targets closes the panel, so each one gets a new panel.
    const auto tapOnPanel = [&](const char* target) {
        screen->add<SharingPanel>(SharingPanel::Wording{"Share", "Log in", "Promise", 40}, "I won");
        game.tap(target);
        EXPECT_FALSE(game.shows("Promise"));
    };
    tapOnPanel("btn_facebook.png");
    // Facebook is linked by now, so this is Twitter's button.
    tapOnPanel("Log in");
    tapOnPanel("btn_close.png");
    EXPECT_THAT(game.host.argumentsOf("shareFacebook"), ElementsAre("I won"));
    EXPECT_EQ(game.host.count("loginTwitter"), 1);
    EXPECT_EQ(game.host.count("shareTwitter") + game.host.count("loginFacebook"), 0);
}

TEST_F(PanelsTest, ALoginButtonShowsTheConnectedAccountAndStopsWorking) {
    int taps = 0;
    auto* button = addNode<SocialButton>(*screen, window(0.5f, 0.5f), SocialNetwork::Facebook, "Log in", 0.6f,
                                         [&] { ++taps; });
    game.tap("Log in");
    connectFacebook();
    // The name replaces "Log in" here, and a tap on it must no longer reach the callback.
    button->refresh();
    game.tap("Alice Liddell");
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelsTest, AHeldButtonShowsItsPressedPictureAndStandsStill) {
    auto* button = addNode<ButtonSpriteWithLabel>(*screen, window(0.5f, 0.5f), "Twitter_pressed.png",
                                                  "Twitter.png", nullptr);
    // The scaling would be over after 0.2 s. It has to pause while the button is held, so the
    // scale is still 1 after 0.3 s, and go on to 2 after the release.
    button->runAction(scaleTo(0.2f, 2));
    game.press(window(0.5f, 0.5f));
    game.wait(0.3f);
    EXPECT_TRUE(game.shows("Twitter_pressed.png"));
    EXPECT_EQ(button->getScale().x, 1);

    game.release();
    game.wait(0.3f);
    EXPECT_FALSE(game.shows("Twitter_pressed.png"));
    EXPECT_EQ(button->getScale().x, 2);
}

TEST_F(PanelsTest, AWordListScrollsToItsLastWordAndAsksForThatDefinition) {
    std::vector<WordListPanel::Row> rows;
    for (int id = 1; id <= 40; ++id) {
        // The last value is what the row shows with a double quote after it, here 40".
        rows.push_back({id, "WORD" + std::to_string(id), id});
    }
    std::vector<int> asked;
    screen->add<WordListPanel>("Words", rows, [&](const auto& row) { asked.push_back(row.wordId); });
    EXPECT_FALSE(game.shows("WORD40"));
    game.turnWheel(window(0.5f, 0.5f), 100);
    EXPECT_TRUE(game.shows("40\""));
    game.tap("btn_dictionary.png");
    EXPECT_THAT(asked, ElementsAre(40));

    // A tap near the window's edge, off the panel, closes it.
    game.tapAt(window(0.5f, 0.05f));
    EXPECT_FALSE(game.shows("Words"));
}

TEST_F(PanelsTest, TheLanguageListTicksTheCurrentRowAndReportsTheTappedOne) {
    std::vector<std::string> chosen;
    screen->add<LanguageList>(
        "pt", [&](const std::string& code) { chosen.push_back(code); }, [&] { chosen.emplace_back("none"); });
    // The tick is on the row of the current language, so a tap on it reports "pt". The title lies
    // outside the list and sets off the second callback.
    for (const char* target : {"German", "mark.png", "Russian", "Title"}) {
        game.tap(target);
    }
    EXPECT_THAT(chosen, ElementsAre("de", "pt", "ru", "none"));
}

TEST_F(PanelsTest, APieChartCountsUpSectorBySector) {
    // Takes the title away, so that texts() returns the chart's numbers and nothing else.
    screen->removeAllChildren();
    addNode<PieChart>(*screen, window(0.5f, 0.5f), 200.0f, backend::CountsByLength{1080, 0, 1080, -1});
    game.wait(0.1f);
    ASSERT_EQ(game.texts().size(), 1);
    // 600 after 0.1 s means that a sector of 1080 takes 0.18 s, and both are full after 0.36 s.
    // The second has no number until the first is done. stoi stops at the "×".
    EXPECT_NEAR(std::stoi(game.texts()[0]), 600, 1);

    game.wait(0.27f);
    // Counts of 0 and -1 get no number.
    EXPECT_THAT(game.texts(), ElementsAre("1080×", "1080×"));
    EXPECT_GT(game.find("hand4.png").at(0).box.centre().y, window(0.5f, 0.5f).y + 200);
    EXPECT_LT(game.find("hand6.png").at(0).box.centre().y, window(0.5f, 0.5f).y - 200);
}

TEST_F(PanelsTest, APieChartCopesWithNoWordsAndWithAbsurdCounts) {
    screen->removeAllChildren();
    addNode<PieChart>(*screen, window(0.5f, 0.2f), 200.0f, backend::CountsByLength{});
    // These counts add up to 4294967295, more than an int can hold, yet the sectors must still end
    // on their own numbers within the usual time.
    addNode<PieChart>(*screen, window(0.5f, 0.6f), 200.0f, backend::CountsByLength{INT_MAX, INT_MAX, 0, 1});
    game.wait(0.4f);
    EXPECT_THAT(game.texts(), ElementsAre("2147483647×", "2147483647×", "1×"));
}

} // namespace
