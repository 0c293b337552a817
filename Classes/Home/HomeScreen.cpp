/*
 * Builds the main menu and leads from it into single games, challenges and the tutorial. With a
 * splash screen, the finished menu waits out of view while loading news is passed on to the
 * splash, whose callback then slides both along and starts music, side menu and mascot. Without
 * one, all of this is ready in the constructor. Buttons work in two steps: the touch prepares and
 * clicks, the release changes the scene. The side menu's events pause and resume the mascot and
 * show or remove the word panel.
 */
#include "Home/HomeScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Home/AchievementSync.h"
#include "Home/Mascot.h"
#include "Home/SingleGame.h"
#include "Home/SplashScreen.h"
#include "Widgets/PopupWindow.h"
#include "Widgets/TextWrapping.h"
#include "Widgets/TitleBar.h"

#include <fmt/format.h>

using namespace engine;
using backend::BackEnd;

namespace {

// The subtitle sits 4 percent of the window's height below the title, so y places the pair.
void addHeading(Node& parent, const std::string& title, const std::string& subtitle, float y) {
    addLabel(parent, title, {Font::BlackItalic, 70, palette::aqua}, {window(0.07f, y), anchor::left});
    addLabel(parent, subtitle, {Font::BlackItalic, 35, palette::purple},
             {window(0.07f, y - 0.04f), anchor::left});
}

} // namespace

std::unique_ptr<HomeScreen> HomeScreen::createScene(bool withSplash) {
    return std::make_unique<HomeScreen>(withSplash);
}

HomeScreen::HomeScreen(bool withSplash) : SideMenuScreen(AfterError::HomeOrQuit) {
    Singleton& game = Singleton::getInstance();
    if (withSplash) {
        splashScreen = add<SplashScreen>(*this, [this] { moveFromSplashScreen(); });
    }
    contentLayer = add<Layer>();
    addBackground(*contentLayer);
    // This has to come before the mascot and the side menu, which take the buttonsLayer and
    // topLayer that it creates.
    initButtonsAndLabels();
    mascotLayer = contentLayer->addAt<Mascot>(1, *buttonsLayer);
    initSideMenu({.owner = SideBoardMenu::Home,
                  .content = {topLayer, mascotLayer},
                  .parent = contentLayer,
                  .signingIn = withSplash});

    if (withSplash) {
        // One window to the right, which is exactly the way that moveFromSplashScreen() moves it
        // back.
        contentLayer->setPosition(window(1, 0));
        setSideMenuEnabled(false);
        // The server has not been asked yet. The login's outcome has the last word.
        challengeLayer->setVisible(game.connected());
    } else {
        challengeLayer->setVisible(game.isOnline());
        // A tune that is already playing goes on without a break when the player comes back from
        // another screen.
        if (!game.isBackgroundMusicPlayed()) {
            game.playBackgroundMusic(BackgroundMusic::Home);
        }
        mascotLayer->startIdleTimer();
    }
    game.logEvent("Enter the HomeScreen");
}

void HomeScreen::initButtonsAndLabels() {
    topLayer = addLayer(*contentLayer, 3);
    addTitleBand(*topLayer);
    addLabel(*topLayer, "DRUBO 7", {Font::BlackItalic, 200, palette::aqua}, window(0.5f, 0.83f));
    addPicture(*topLayer, "hand_logo.png", window(isTablet() ? 0.67f : 0.705f, 0.83f))->setScale(0.26f);

    buttonsLayer = topLayer->add<Menu>();
    addHeading(*buttonsLayer, text("hsSingleTitle"), text("hsSingleText"), 0.5f);
    // The four buttons stand in the middle of four equal columns: 0.125 is half of a quarter, and
    // each next one lies 0.25 further.
    addPlayButton(4, 0.125f);
    addPlayButton(5, 0.375f);
    addPlayButton(6, 0.625f);
    addPlayButton(7, 0.875f);
    addChallengeButton();
}

void HomeScreen::addPlayButton(int letters, float x) {
    addPicture(*buttonsLayer, "circle_btn_wide.png", window(x, 0.38f));
    addLabel(*buttonsLayer, text(fmt::format("hs{}LettersBtn", letters)),
             {Font::BlackItalic, 40, palette::purple}, window(x, 0.3f));
    // The touch resets the match before the release can start a game with it, so the reset must
    // stay in the touch handler.
    addButton(*buttonsLayer, fmt::format("btn_{}.png", letters), window(x, 0.38f), [this, letters] {
        endPressingPlay(letters);
    })->setOnTouchDown([this] { startPressingPlay(); });
}

void HomeScreen::addChallengeButton() {
    challengeLayer = addLayer(*buttonsLayer);
    addHeading(*challengeLayer, text("hsChallengeTitle"), text("hsChallengeText"), 0.25f);

    Button* button = addButton(*challengeLayer, "btn_home_multiplayer.png", window(0.5f, 0.14f),
                               [this] { endPressingMultiplayer(); });
    button->setOnTouchDown([this] { startPressing(); });
    // Stretches the button over the whole width: a picture 500 wide in a window of 1000 gets a
    // scale of 2.
    button->setScale(windowWidth() / button->getSize().width);
    addLabel(*challengeLayer, text("hsChallengeBtn"), {Font::Regular, 60, palette::cream},
             window(0.5f, 0.14f));
    // The badge's place is taken from the bounding box, so the button must have its scale and
    // position by now.
    badge = addNode<CountBadge>(*challengeLayer, button->getBoundingBox().at(0.815f, 0.86f),
                                Singleton::getInstance().multiplayerBadgeAmount,
                                Lettering{Font::BlackItalic, 35, palette::cream});
}

void HomeScreen::onEntered() {
    // The amount may have changed since the constructor read it.
    badge->setCount(Singleton::getInstance().multiplayerBadgeAmount);
}

void HomeScreen::lockButtons(bool lock) {
    buttonsLayer->setEnabled(!lock);
}

void HomeScreen::loadDictionaries() {
    if (splashScreen) {
        splashScreen->getUpdateDictionaries();
    }
}

void HomeScreen::dictionaryLoaded(bool ok, const std::string& message) {
    if (splashScreen) {
        splashScreen->onFinish(ok, message);
    }
}

void HomeScreen::showMergeAccountsWindow() {
    if (splashScreen) {
        splashScreen->goHomeScreen();
    }
}

void HomeScreen::onRequestFailed(backend::requests_enum request) {
    if (splashScreen) {
        splashScreen->onRequestFailed(request);
    }
}

void HomeScreen::moveFromSplashScreen() {
    // Without a player, which -1 stands for, the stored stations stay as they are.
    if (Singleton::getInstance().getGameCenterPlayerId() != -1) {
        setAchievements();
    }
    // Both layers run the same move, so they travel side by side: the splash from 0 to -1 window,
    // the content from 1 to 0.
    const Action slide = easeBounceOut(moveBy(0.8f, window(-1, 0)));
    splashScreen->runAction(slide);
    contentLayer->runAction(sequence(slide, call([this] {
                                         // The menu is enabled only after the slide, so that it
                                         // cannot be opened while its screen is still moving.
                                         setSideMenuEnabled(true);
                                         Singleton::getInstance().playBackgroundMusic(BackgroundMusic::Home);
                                         mascotLayer->startIdleTimer();
                                     })));
}

void HomeScreen::setAchievements() {
    const backend::User* user = BackEnd::getInstance().GetCurrentUser();
    // Without a current user the list is empty, which makes syncAchievements() clear all stations.
    // The labels are updated afterwards, so that they show the new state.
    syncAchievements(user ? user->achievements : std::vector<backend::Achievement>{});
    getSideBoard().updateLabels();
}

void HomeScreen::showNotLoggedPopup() {
    // The handle is true while the popup is on stage, so a second failed login does not stack
    // another one on top.
    if (reminderPopup) {
        return;
    }
    if (!Singleton::getInstance().isOnline()) {
        // Challenges need the server, so their part of the menu goes until showAllButtons() brings
        // it back.
        challengeLayer->setVisible(false);
        getSideBoard().rearrangeButtons();
    }
    // Just under the server-error popup, whose question it must not cover.
    auto* popup = addAt<PopupWindow>(199, "ch_win.png", [this] { closeNotLoggedPanel(); });
    popup->addCloseButton();
    addLabel(*popup, text("hsNotLoggedText"), {Font::Italic, 50, palette::cream}, popup->at(0.5f, 0.5f));
    reminderPopup = popup;
    Singleton::getInstance().setTimeShowNotLoggedPopup();
}

void HomeScreen::closeNotLoggedPanel() {
    reminderPopup.remove();
}

void HomeScreen::showAllButtons() {
    challengeLayer->setVisible(true);
    getSideBoard().rearrangeButtons();
}

// Only the first press clicks.
void HomeScreen::startPressing() {
    if (!std::exchange(buttonPressed, true)) {
        playClick();
    }
}

void HomeScreen::startPressingPlay() {
    startPressing();
    Singleton::getInstance().match.resetForSingleGame();
}

void HomeScreen::endPressingPlay(int letters) {
    Singleton& game = Singleton::getInstance();
    // Set before the branch, so that the choice of letters also holds when the tutorial comes
    // first.
    game.currentDictionary = letters;
    if (game.isFirstInit()) {
        showHelpScreen();
    } else if (!startSingleGame(letters)) {
        // The player stays on this screen, so the next press has to click again. In the other
        // cases the scene is replaced, and the flag goes with it.
        buttonPressed = false;
        showNotice(text("hsNoDictionary"));
    }
}

void HomeScreen::endPressingMultiplayer() {
    Singleton& game = Singleton::getInstance();
    if (game.isFirstInit()) {
        game.currentDictionary = Singleton::challengeDictionary;
        showHelpScreen();
    } else {
        SceneManager::getInstance().replaceToMultiplayer(MoveDirection::Right);
    }
}

void HomeScreen::showHelpScreen() {
    // Noted before the scene changes, so the tutorial is not forced on the player again at the
    // next press.
    Singleton::getInstance().setSubsequentInit();
    SceneManager::getInstance().replaceToTutorial();
}

void HomeScreen::onSideMenuTouched() {
    mascotLayer->disturb();
}

void HomeScreen::onSideMenuSwiped(bool out) {
    // While the menu is out the mascot must not begin an act, since an act moves the buttons.
    if (out) {
        mascotLayer->stopIdleTimer();
    } else {
        mascotLayer->startIdleTimer();
    }
}

void HomeScreen::onSideMenuOpened() {
    showRandomWord();
}

void HomeScreen::onSideMenuClosing() {
    wordPanel.remove();
    // The button may be closing what a swipe has opened.
    mascotLayer->startIdleTimer();
}

void HomeScreen::showRandomWord() {
    const Singleton& game = Singleton::getInstance();
    // Removes an earlier panel, so that opening the menu again does not lay two over each other.
    wordPanel.remove();
    Layer* panel = addLayer(*getSideMenuCover());
    addPicture(*panel, "background_cherry.png", window(0.5f, 0.4f), windowSize());
    // The text starts at 5 percent, so 3 percent stay free beside the side board. In a window of
    // 1000 with a board of 300, the text gets 620 and ends at 670, 30 short of the board.
    const float room = 0.92f * windowWidth() - getSideBoard().getWidthSideBoard();
    addLabel(*panel, game.getRandomWord(), {Font::BlackItalic, 45, palette::cream},
             {window(0.05f, 0.85f), anchor::left})
        ->setMaxWidth(room);
    addLabel(*panel, wrapText(game.getRandomWordDefinition(), isTablet() ? 80 : 50),
             {Font::Arial, 45, palette::cream}, {window(0.05f, 0.8f), anchor::topLeft})
        ->setMaxWidth(room);
    wordPanel = panel;
}
