#pragma once

#include "Widgets/SwipeTracker.h"
#include "scene/Scene.h"

class PageDots;

// Five pages of help, side by side and turned with a flick. Its one button leads where the player was going,
// which the current word length tells: to a solo game, to the lobby, or back to the settings.
class TutorialScreen : public engine::Scene {
public:
    static std::unique_ptr<TutorialScreen> createScene();
    TutorialScreen();

private:
    void initButtonsAndLabels();
    void initTouchListeners();
    void addPage(int page);
    void swipeGesture(Direction direction);
    void pressedGetStarted();
    void showNoDictionary();

    engine::Layer* contentLayer = nullptr;
    PageDots* pageDots = nullptr;
    engine::Handle<engine::Node> noticePopup;
    int currentScreen = 1; // The visible page.
};
