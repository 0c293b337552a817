#pragma once

#include "Widgets/Screen.h"
#include "Widgets/SideBoard.h"
#include "Widgets/SwipeTracker.h"

class BtnSidebarAnimation;

// A screen with the side menu. A button in the top left corner and a sideways swipe open and close the menu,
// while the screen's content slides away and fades under a plain cover. A screen builds its content, calls
// initSideMenu() and supplies lockButtons().
//
// The menu's buttons work whenever it is not closed, and the content then takes no touches.
class SideMenuScreen : public Screen {
public:
    // Opens the closed menu or closes the open one.
    virtual void pressedSideboard();
    // Disables or enables the screen's own buttons. They are locked while a finger may be swiping and while
    // the menu is not closed.
    virtual void lockButtons(bool lock) = 0;

    SideBoard& getSideBoard() const { return *sideBoard; }
    // False from the first movement of opening to the last of closing.
    bool isSideMenuClosed() const;

protected:
    using Screen::Screen;

    struct SideMenuSetup {
        SideBoardMenu owner;
        // What slides and fades out. Their places at the time of initSideMenu() are the closed ones.
        std::vector<engine::Node*> content;
        // Of the button and the cover, when it is not the screen itself.
        engine::Node* parent = nullptr;
        bool signingIn = false;
    };
    // The menu lies at z order 100. The button and the cover lie at 100 and 10, except on the bonus screen
    // (100, 50), in the lobby (9, 8) and on the achievements screen (5, no cover).
    void initSideMenu(const SideMenuSetup& setup);

    // Switches the button, the swipe and the menu's own buttons off and on together.
    void setSideMenuEnabled(bool enabled);
    // A window-sized layer that slides and fades in as the menu opens. None on the achievements screen.
    engine::Layer* getSideMenuCover() const { return coverBackground; }

    // While this is true, no swipe starts.
    virtual bool ignoresSwipes() const { return false; }
    // A finger has come down that may swipe, or the button has been pressed.
    virtual void onSideMenuTouched() {}
    // A finger, and not the button, has moved the menu: out, by however little, or all the way back.
    virtual void onSideMenuSwiped(bool /*out*/) {}
    // 0.3 s after the menu has set off to open fully, unless it has turned back by then.
    virtual void onSideMenuOpened() {}
    // The menu has set off to close, or has been dragged shut.
    virtual void onSideMenuClosing() {}

private:
    struct Habits;
    struct SlidingNode {
        engine::Node* node;
        engine::Vec2 base;
    };
    // Where the menu stands. A finger drags it from its first step to its release, even once it has brought
    // the menu to an end; a slide carries it to an end on its own.
    enum class MenuState { Closed, Dragging, Sliding, Open };

    static const Habits& habitsOf(SideBoardMenu owner);
    bool onTouchesBegan();
    void moveGesture(Direction direction, float progress);
    void followFinger(bool opening);
    void onTouchesEnded(Direction flick);
    void swipeGesture(bool open, bool freeScreen);
    void slide(bool open, bool freeScreen = false);
    void announce(bool open);
    void showFraction(float fraction);
    void updateControls();
    void requestBanner(bool open) const;

    const Habits* habits = nullptr;
    SideBoard* sideBoard = nullptr;
    engine::Button* btnSideboard = nullptr;
    BtnSidebarAnimation* btnSidebarAnimation = nullptr;
    engine::Layer* coverBackground = nullptr;
    std::vector<SlidingNode> content;
    MenuState state = MenuState::Closed;
    bool slideFreedScreen = false; // Let go short of half way: the screen took touches again at once.
    engine::Handle<engine::Node> openingTimer; // Exists from the start of opening to the start of closing.
    float openFraction = 1; // What the last drag or swipe asked for, even if the menu could not follow.
    bool enabled = true;
};
