#pragma once

#include "Widgets/CountBadge.h"

// The screens that carry the side menu, which are also the ones that it leads to.
enum class SideBoardMenu { Bonus, Multiplayer, Achievements, Settings, Home };

// The side menu itself: a column with the stone balance and a button for each of its screens, which unfolds
// from the left edge. The owner's own button closes the menu; the others leave the screen. SideMenuScreen
// opens and closes it.
class SideBoard : public engine::Layer {
public:
    // While the player is still signing in, a missing server connection does not hide the challenge button.
    SideBoard(SideBoardMenu owner, bool signingIn);

    float getWidthSideBoard() const { return background->getSize().width; }
    // From 0, closed, to 1, open.
    float getSideBoardScale() const { return board->getScale().x; }
    void setSideBoardScale(float fraction);
    void unlockSideBoard(bool enable) { menu->setEnabled(enable); }

    // Shows the current badge counts and balance.
    void updateLabels();
    // Drops the challenge button when offline and brings it back when online.
    void rearrangeButtons();

private:
    void initButtonsAndLabels();
    void pressed(SideBoardMenu entry);
    void goToScene(SideBoardMenu destination);

    SideBoardMenu owner;
    bool signingIn;
    engine::Node* board;
    engine::Sprite* background;
    engine::Menu* menu;
    engine::Sprite* darkCover;
    engine::Sprite* stonePanel = nullptr;
    engine::Label* stoneLabel = nullptr;
    std::vector<engine::Button*> column; // From the top.
    engine::Button* challengeButton = nullptr;
    CountBadge* multiplayerBadge = nullptr;
    CountBadge* achievementBadge = nullptr;
};
