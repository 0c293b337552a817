#pragma once

#include "scene/Sprite.h"

#include <array>

// The icon on the side menu's button: three bars that fold into a cross as the menu opens. It fills a box of
// the button's size.
class BtnSidebarAnimation : public engine::Node {
public:
    explicit BtnSidebarAnimation(engine::Size button);

    // Moves to the bars or to the cross in 0.3 s.
    void animateBtnSideboard(bool closed);
    // Takes the pose for a menu that is open by this fraction, at once.
    void animateBtnSideboard(float fraction);

private:
    void showPose(float fraction);

    engine::Sprite* middle;
    std::array<engine::Sprite*, 4> halves{};
    float pose = 0;
};
