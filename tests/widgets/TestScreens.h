#pragma once

#include "Widgets/SideMenuScreen.h"
#include "Widgets/TitleBar.h"
#include "support/GameDriver.h"

// A screen with nothing but a title and one button that counts its taps.
class PlainScreen : public Screen {
public:
    explicit PlainScreen(AfterError afterError = AfterError::Stay) : Screen(afterError) {
        addBackground(*this);
        addTitleBar(*this, "Title");
        addButton(*this, "btn_Settings.png", window(0.5f, 0.1f), [this] { ++taps; });
    }

    int taps = 0;
};

// The same with the side menu. It notes what the menu tells it.
class MenuScreen : public SideMenuScreen {
public:
    explicit MenuScreen(SideBoardMenu owner, bool signingIn = false) {
        addBackground(*this);
        page = addLayer(*this, 1);
        addTitleBar(*page, "Title");
        addButton(*page, "btn_Settings.png", window(0.5f, 0.5f), [this] { ++taps; });
        initSideMenu({.owner = owner, .content = {page}, .signingIn = signingIn});
    }

    using SideMenuScreen::setSideMenuEnabled;
    float getFraction() const { return getSideBoard().getSideBoardScale(); }
    void lockButtons(bool lock) override { locked = lock; }

    engine::Layer* page;
    int taps = 0;
    bool locked = false;
    bool busy = false;
    std::vector<std::string> events;

private:
    bool ignoresSwipes() const override { return busy; }
    void onSideMenuOpened() override { events.emplace_back("opened"); }
    void onSideMenuClosing() override { events.emplace_back("closing"); }
};

// Makes a screen the running one.
template <typename T, typename... Args>
T& show(support::GameDriver& game, Args... args) {
    game.scenes()._spscificReplaceScene(std::make_unique<T>(args...));
    game.step();
    return *game.running<T>();
}
