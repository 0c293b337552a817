/*
 * Runs the side menu through four states: Closed, Dragging, Sliding and Open. The menu button and
 * the end of a swipe lead to slide(), while a moving finger goes through moveGesture() to
 * followFinger(); both paths place everything with showFraction(), from one number between 0 and
 * 1. A slide cannot be interrupted by a drag or a tap, and its last action sets the resting state.
 * updateControls() derives what may be touched from `enabled`, `state`, the board's scale and
 * `slideFreedScreen`. initSideMenu() must come first, since the rest uses the nodes it makes.
 */
#include "Widgets/SideMenuScreen.h"

#include "Core/Singleton.h"
#include "Widgets/BtnSidebarAnimation.h"
#include "services/Log.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int sideBoardZ = 100;
constexpr float fullSlideSeconds = 0.3f;
// A drag never makes the menu jump by this much of its way.
constexpr float longestDragStep = 0.4f;

Vec2 closedButtonPosition() {
    return window(0.1f, 0.95f);
}

// When, besides at the start of a slide, a drag asks for the banner to be hidden or shown.
enum class BannerRequests { AtEveryStep, AtTheEnds, AlwaysHidden };

} // namespace

// The little that differs from one screen's side menu to the next.
struct SideMenuScreen::Habits {
    int buttonZ = 100;
    // Empty for a screen without a cover. `logsCover` must then stay false, since the log reads
    // the cover's opacity.
    std::optional<int> coverZ = 10;
    BannerRequests bannerRequests = BannerRequests::AtEveryStep;
    // A swipe may also start on the controls below the swipe's z order. A touch may then still turn out to be
    // a tap, so the screen's buttons are neither locked when it comes down nor freed before the menu is shut.
    bool swipesOverControls = false;
    int swipeZ = 0;
    bool logsCover = false;
};

const SideMenuScreen::Habits& SideMenuScreen::habitsOf(SideBoardMenu owner) {
    static constexpr Habits plain;
    static constexpr Habits bonus{.coverZ = 50, .logsCover = true};
    static constexpr Habits lobby{.buttonZ = 9,
                                  .coverZ = 8,
                                  .bannerRequests = BannerRequests::AtTheEnds,
                                  .swipesOverControls = true,
                                  .swipeZ = 5};
    static constexpr Habits achievements{
        .buttonZ = 5, .coverZ = {}, .bannerRequests = BannerRequests::AlwaysHidden};
    switch (owner) {
    case SideBoardMenu::Bonus: return bonus;
    case SideBoardMenu::Multiplayer: return lobby;
    case SideBoardMenu::Achievements: return achievements;
    case SideBoardMenu::Settings:
    case SideBoardMenu::Home: break;
    }
    return plain;
}

void SideMenuScreen::initSideMenu(const SideMenuSetup& setup) {
    habits = &habitsOf(setup.owner);
    for (Node* node : setup.content) {
        // The present position becomes the resting place from which later shifts are measured, so
        // the content must be laid out before this call.
        content.push_back({node, node->getPosition()});
    }
    Node& parent = setup.parent ? *setup.parent : *this;
    if (habits->coverZ) {
        coverBackground = addLayer(parent, *habits->coverZ);
        coverBackground->setOpacity(0);
        addBackground(*coverBackground, "background.png", -1);
    }
    btnSideboard = addButton(parent, "btn_sidebar100x64.png", {closedButtonPosition(), habits->buttonZ},
                             [this] { pressedSideboard(); });
    btnSidebarAnimation = btnSideboard->add<BtnSidebarAnimation>(btnSideboard->getSize());
    sideBoard = addAt<SideBoard>(sideBoardZ, setup.owner, setup.signingIn);

    addAt<SwipeTracker>(
        habits->swipeZ,
        SwipeTracker::Callbacks{
            .began = [this] { return onTouchesBegan(); },
            .dragged = [this](Direction direction, float progress) { moveGesture(direction, progress); },
            .ended = [this](Direction flick) { onTouchesEnded(flick); }},
        habits->swipesOverControls ? TouchListener::Kind::OneByOne : TouchListener::Kind::AllAtOnce);
}

bool SideMenuScreen::isSideMenuClosed() const {
    // A drag that has been brought back to 0 counts as closed, so the menu button then opens the
    // menu.
    return state == MenuState::Closed ||
           (state == MenuState::Dragging && sideBoard->getSideBoardScale() == 0);
}

void SideMenuScreen::setSideMenuEnabled(bool value) {
    enabled = value;
    updateControls();
}

void SideMenuScreen::pressedSideboard() {
    onSideMenuTouched();
    playClick();
    if (state == MenuState::Sliding) {
        return;
    }
    slide(isSideMenuClosed());
    if (habits->logsCover) {
        logDebug("blured background opacity = {}", coverBackground->getOpacity());
    }
}

bool SideMenuScreen::onTouchesBegan() {
    if (!enabled || ignoresSwipes()) {
        return false;
    }
    onSideMenuTouched();
    // onTouchesEnded(), or the slide that it starts, settles whether this lock stays.
    if (!habits->swipesOverControls) {
        lockButtons(true);
    }
    return true;
}

void SideMenuScreen::moveGesture(Direction direction, float progress) {
    if (state == MenuState::Sliding || !enabled) {
        return;
    }
    state = MenuState::Dragging;
    const bool opening = direction == Direction::Rightward;
    const float current = sideBoard->getSideBoardScale();
    if (current != (opening ? 1 : 0)) {
        // From a closed menu, a rightward drag of 0.3 opens it to 0.3; from an open one, a
        // leftward drag of 0.3 closes it to 0.7. With the menu at 0.8, a new rightward drag moves
        // nothing until its progress passes 0.4.
        openFraction = opening ? progress : 1 - progress;
        if (std::abs(openFraction - current) < longestDragStep) {
            followFinger(opening);
        }
    }
    const bool atAnEnd = openFraction <= 0.01f || openFraction >= 0.99f;
    if (habits->bannerRequests == BannerRequests::AtEveryStep) {
        requestBanner(openFraction != 0);
    } else if (habits->bannerRequests == BannerRequests::AtTheEnds && atAnEnd) {
        requestBanner(openFraction > 0.5f);
    }
}

void SideMenuScreen::followFinger(bool opening) {
    if (opening) {
        sideBoard->updateLabels();
    }
    showFraction(openFraction);
    btnSidebarAnimation->animateBtnSideboard(openFraction);
    // Comes after showFraction(), because during a drag isSideMenuClosed() reads the board's
    // scale.
    updateControls();
    onSideMenuSwiped(openFraction != 0);
    if (openFraction == 0) {
        announce(false);
    }
}

void SideMenuScreen::onTouchesEnded(Direction flick) {
    if (state == MenuState::Sliding) {
        return;
    }
    const float fraction = sideBoard->getSideBoardScale();
    const bool snaps = flick == Direction::None || !enabled;
    // Without a flick the nearer end wins, so 0.6 opens. With one the direction decides, so a
    // leftward flick at 0.6 closes.
    const bool open = snaps ? fraction >= 0.5f : flick == Direction::Rightward;
    // The board is already at its end, so there is nothing to slide. A touch that moved nothing on
    // a closed menu ends here too, and lockButtons(false) frees what onTouchesBegan() locked.
    if (fraction == (open ? 1 : 0)) {
        state = open ? MenuState::Open : MenuState::Closed;
        lockButtons(open);
        announce(open);
        return;
    }
    // Falling back shut without a flick frees the screen at once, unless swipes may start over its
    // controls.
    swipeGesture(open, snaps && !open && !habits->swipesOverControls);
}

void SideMenuScreen::swipeGesture(bool open, bool freeScreen) {
    openFraction = open ? 1 : 0;
    onSideMenuSwiped(open);
    slide(open, freeScreen);
}

void SideMenuScreen::slide(bool open, bool freeScreen) {
    // Both fields are set first because updateControls() reads them.
    state = MenuState::Sliding;
    slideFreedScreen = freeScreen;
    updateControls();
    lockButtons(!freeScreen);
    requestBanner(open);
    if (open) {
        sideBoard->updateLabels();
    }
    btnSidebarAnimation->animateBtnSideboard(!open);
    announce(open);

    // Starts where the finger left the board and takes time in proportion: from 0.75 to 1 lasts
    // 0.075 seconds.
    const float from = sideBoard->getSideBoardScale();
    const float to = open ? 1 : 0;
    const auto move = [this, from, to](Node&, float progress) {
        showFraction(std::lerp(from, to, progress));
    };
    const auto arrive = [this, open] {
        state = open ? MenuState::Open : MenuState::Closed;
        slideFreedScreen = false;
        updateControls();
        lockButtons(open);
    };
    // Not on the screen itself, whose actions its own code may stop.
    sideBoard->runAction(sequence(tween(std::abs(to - from) * fullSlideSeconds, move), call(arrive)));
}

// Tells the screen of each opening and each closing once.
void SideMenuScreen::announce(bool open) {
    // The timer's presence is also the record that an opening was announced. Closing within 0.3
    // seconds removes it before it fires, so onSideMenuOpened() is skipped while
    // onSideMenuClosing() still runs.
    if (open && !openingTimer) {
        openingTimer = add<Node>();
        openingTimer->runAction(sequence(delay(fullSlideSeconds), call([this] { onSideMenuOpened(); })));
    } else if (!open && openingTimer) {
        openingTimer.remove();
        onSideMenuClosing();
    }
}

void SideMenuScreen::showFraction(float fraction) {
    sideBoard->setSideBoardScale(fraction);
    // Added to the resting positions, not the current ones, so repeated steps do not add up. A
    // board 200 wide at 0.25 shifts everything by 50 and gives the content an opacity of 191 and
    // the cover 63.
    const Vec2 shift{fraction * sideBoard->getWidthSideBoard(), 0};
    btnSideboard->setPosition(closedButtonPosition() + shift);
    for (const SlidingNode& part : content) {
        part.node->setPosition(part.base + shift);
        part.node->setOpacity(static_cast<int>(255 - 255 * fraction));
    }
    if (coverBackground) {
        coverBackground->setPosition(shift);
        coverBackground->setOpacity(static_cast<int>(255 * fraction));
    }
}

void SideMenuScreen::updateControls() {
    btnSideboard->setEnabled(enabled && state != MenuState::Sliding);
    // A slide counts as in use in both directions, so the content stays paused until it ends,
    // except when slide() was told to free the screen.
    const bool inUse = !isSideMenuClosed() && !slideFreedScreen;
    sideBoard->unlockSideBoard(enabled && inUse);
    for (const SlidingNode& part : content) {
        part.node->setTouchesPaused(inUse);
    }
}

void SideMenuScreen::requestBanner(bool open) const {
    // With AlwaysHidden, even a closing menu asks for the banner to be hidden.
    Singleton::getInstance().hideAdMob(open || habits->bannerRequests == BannerRequests::AlwaysHidden);
}
