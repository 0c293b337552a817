/*
 * Checks what screens share: the error popup and where it leads, requests held back until the
 * server client is free, and the loader that fetches missing dictionaries. Tests show a plain
 * screen, take the network or dictionary files away, and look at the running screen, the requests
 * sent and the outcomes noted. A tap counter on the plain screen tells whether a popup or loader
 * let a tap through.
 */
#include "Home/HomeScreen.h"
#include "Widgets/DictionaryLoader.h"
#include "widgets/TestScreens.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using AfterError = Screen::AfterError;
using Outcome = DictionaryLoader::Outcome;

class ScreenTest : public testing::Test {
protected:
    ScreenTest() { game.startSignedIn(); }

    // Raises the error through the scenes, as the game does for the running screen, and taps it
    // away. The step gives a change of screen the time to happen before a test looks at the
    // running one.
    void dismissAnError() {
        game.scenes().showAWSError();
        // On the screen's button, which must not get the tap.
        game.tapAt(window(0.5f, 0.1f));
        game.step();
    }

    // The screen owns the loader. Its outcomes go to the fixture, where a second, unwanted report
    // would show up as an extra element.
    DictionaryLoader& addLoader(Screen& screen) {
        return *screen.add<DictionaryLoader>(
            screen, [this](Outcome outcome, const std::string&) { outcomes.push_back(outcome); });
    }

    GameDriver game;
    std::vector<Outcome> outcomes;
};

TEST_F(ScreenTest, OneErrorPopupShowsAtATimeAndKeepsItsTapFromTheScreen) {
    PlainScreen& screen = show<PlainScreen>(game);
    game.scenes().showAWSError();
    // This raises a second error while the first is up. One tap must leave none, so the second may
    // not wait behind the first.
    dismissAnError();
    EXPECT_FALSE(game.showsText("smAWSErrorText_1"));
    EXPECT_EQ(screen.taps, 0);

    // A closed popup must not keep later errors from showing.
    game.scenes().showAWSError();
    EXPECT_TRUE(game.showsText("smAWSErrorText_1"));
}

TEST_F(ScreenTest, TheErrorPopupsButtonsStayOrQuit) {
    PlainScreen& screen = show<PlainScreen>(game);
    // With true the popup asks and has buttons. "No" closes it and "Yes" ends the engine.
    screen.showAWSError("Quit?", true);
    game.tap("No");
    EXPECT_FALSE(game.showsServerError());
    EXPECT_FALSE(game.getEngine().hasEnded());

    screen.showAWSError("Quit?", true);
    game.tap("Yes");
    EXPECT_TRUE(game.getEngine().hasEnded());
}

TEST_F(ScreenTest, OnlyAScreenThatNeedsTheServerGoesHomeAfterAnErrorOffline) {
    // Of the four combinations just one leads home: offline with HomeIfOffline.
    for (const bool offline : {false, true}) {
        for (const AfterError afterError : {AfterError::Stay, AfterError::HomeIfOffline}) {
            game.setOffline(offline);
            show<PlainScreen>(game, afterError);
            dismissAnError();
            EXPECT_EQ(game.running<HomeScreen>() != nullptr,
                      offline && afterError == AfterError::HomeIfOffline);
        }
    }
}

TEST_F(ScreenTest, AnErrorAtHomeEndsTheAppOnlyWithoutAnyDictionary) {
    // The server client's selection is not what counts.
    game.backEnd().setLanguage("ru");
    // Lists of 4, 5 and 6 letters are left, which is enough to go home and play.
    remove(game.dictionaryFile(7));
    show<PlainScreen>(game, AfterError::HomeOrQuit);
    dismissAnError();
    EXPECT_TRUE(game.running<HomeScreen>());
    EXPECT_FALSE(game.getEngine().hasEnded());

    for (const int letters : {4, 5, 6}) {
        remove(game.dictionaryFile(letters));
    }
    show<PlainScreen>(game, AfterError::HomeOrQuit);
    dismissAnError();
    EXPECT_TRUE(game.getEngine().hasEnded());
}

TEST_F(ScreenTest, HeldBackRequestsGoInOrderOnceTheScreenRunsAndTheClientIsFree) {
    auto owned = std::make_unique<PlainScreen>();
    // Taken before the move below. The screen itself stays where it is when its unique_ptr is
    // moved, so the reference holds.
    Screen& screen = *owned;
    game.network.sent.clear();
    screen.whenServerIsFree([&] { game.backEnd().getRandomWord(); });
    screen.whenServerIsFree([&] { game.backEnd().getMultiplayerGames(); });
    game.network.holding = true;
    game.scenes()._spscificReplaceScene(std::move(owned), Side::Right);
    // The screen is still sliding in after half a second, so nothing may be sent yet. After a full
    // second it runs and the first request goes out.
    game.wait(0.5f);
    EXPECT_THAT(game.network.actions(), ElementsAre());
    game.wait(0.5f);
    EXPECT_THAT(game.network.actions(), ElementsAre("get_random_word"));

    // With replies held the client stays busy with the first request. Its reply is what lets the
    // second one go.
    game.releaseReplies();
    EXPECT_THAT(game.network.actions(), ElementsAre("get_random_word", "get_multiplayer_games"));
}

TEST_F(ScreenTest, TheLoaderWaitsForTheClientAndFetchesOnlyWhatIsMissing) {
    PlainScreen& screen = show<PlainScreen>(game);
    DictionaryLoader& loader = addLoader(screen);
    remove(game.dictionaryFile(5));
    remove(game.dictionaryFile(7));
    game.network.sent.clear();
    // Keeps the client busy, so the loader has to wait for this reply before its first download.
    game.backEnd().getRandomWord();
    loader.start();
    // A second start while the loader is at work must not double the requests or the outcome.
    loader.start();
    game.tap("btn_Settings.png");
    // The loader takes taps from the moment it starts, even while it is still waiting.
    EXPECT_EQ(screen.taps, 0);
    // Lengths 4 and 6 are on disk and are skipped. The call to onFinish reports a download as
    // done, which makes the loader ask for the next length or, after 7, report Complete.
    for (const char* letters : {"5", "7"}) {
        game.settle();
        EXPECT_TRUE(game.showsText("hsLoadDictionary"));
        EXPECT_THAT(game.network.last("get_dictionary"), HasSubstr(letters));
        loader.onFinish(true, "");
    }
    EXPECT_EQ(game.network.count("get_dictionary"), 2);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Complete));
    EXPECT_FALSE(game.showsText("hsLoadDictionary"));
}

TEST_F(ScreenTest, ALoaderThatCannotDownloadEndsOnceAndFreesTheScreen) {
    PlainScreen& screen = show<PlainScreen>(game);
    DictionaryLoader& loader = addLoader(screen);
    remove(game.dictionaryFile(6));
    game.network.holding = true;
    loader.start();
    // The failure of someone else's request is not the loader's business and must not end it.
    loader.onRequestFailed(backend::requests_enum::GetRandomWord);
    EXPECT_THAT(outcomes, ElementsAre());
    loader.onRequestFailed(backend::requests_enum::GetDictionary);
    // A result that comes in after the failure adds no second outcome.
    loader.onFinish(false, "late");

    game.setOffline(true);
    // The same loader can start again. Offline it gives up at once, without a request, and the
    // screen gets its taps back.
    loader.start();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Failed, Outcome::Offline));
    game.tap("btn_Settings.png");
    EXPECT_EQ(screen.taps, 1);
}

} // namespace
