#pragma once

#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <array>

// The game's name putting itself together: the letters pop up, a hand bumps into them and shakes out the 7,
// and all but the D fly off, which leaves the logo. It starts at once and cannot be stopped.
class TitleAnimation : public engine::Layer {
public:
    explicit TitleAnimation(std::function<void()> onEnded);

private:
    void initObjects();
    void lettersAppearing();
    void collisionWithHand();
    void lettersDisappearing();
    void finiteAnimation();

    std::array<engine::Label*, 5> glyphLabels{};
    engine::Label* digitLabel = nullptr;
    engine::Sprite* handLogo = nullptr;
};
