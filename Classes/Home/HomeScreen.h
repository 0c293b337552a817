#pragma once

#include "Widgets/SideMenuScreen.h"

class Mascot;
class SplashScreen;

// The main menu, and the scene that the app opens on: a play button for each word length, the way to the
// challenges, the side menu with the word of the day, and the mascot. At start-up it waits behind the splash
// screen, one window to the right, and comes alive when it has slid in.
class HomeScreen : public SideMenuScreen {
public:
    static std::unique_ptr<HomeScreen> createScene(bool withSplash);
    explicit HomeScreen(bool withSplash);

    void onEntered() override;
    void onRequestFailed(backend::requests_enum request) override;
    void lockButtons(bool lock) override;

    // For the splash screen. A home screen without one ignores them.
    void loadDictionaries();
    void dictionaryLoaded(bool ok, const std::string& message);
    void showMergeAccountsWindow();

    // The two outcomes of a login.
    void showNotLoggedPopup();
    void showAllButtons();

private:
    void initButtonsAndLabels();
    void addPlayButton(int letters, float x);
    void addChallengeButton();

    void moveFromSplashScreen();
    void setAchievements();
    void closeNotLoggedPanel();

    void startPressing();
    void startPressingPlay();
    void endPressingPlay(int letters);
    void endPressingMultiplayer();
    void showHelpScreen();

    void onSideMenuTouched() override;
    void onSideMenuSwiped(bool out) override;
    void onSideMenuOpened() override;
    void onSideMenuClosing() override;
    void showRandomWord();

    SplashScreen* splashScreen = nullptr;
    engine::Layer* contentLayer = nullptr;
    engine::Layer* topLayer = nullptr;
    engine::Menu* buttonsLayer = nullptr;
    engine::Layer* challengeLayer = nullptr;
    Mascot* mascotLayer = nullptr;
    CountBadge* badge = nullptr;
    engine::Handle<engine::Node> reminderPopup;
    engine::Handle<engine::Node> wordPanel;
    bool buttonPressed = false;
};
