#include "Widgets/BtnSidebarAnimation.h"

#include "Widgets/Layout.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The corner of the button that each half of the top and bottom bars turns about.
constexpr std::array corners{anchor::topLeft, anchor::topRight, anchor::bottomLeft, anchor::bottomRight};

// 1 along each axis on which the button's centre lies beyond the corner, and -1 on the others.
Vec2 inwardFrom(Vec2 corner) {
    return Vec2{1, 1} - corner * 2;
}

} // namespace

BtnSidebarAnimation::BtnSidebarAnimation(Size button)
    : Node(button), middle(addPicture(*this, "btn_sidebar100x8.png", button.centre())) {
    setCascadeOpacity(true);
    for (std::size_t i = 0; i < halves.size(); ++i) {
        halves[i] = add<Sprite>("btn_sidebar60x8.png");
        const Size bar = halves[i]->getSize();
        halves[i]->setAnchor({corners[i].x + inwardFrom(corners[i]).x * bar.height / 2 / bar.width, 0.5f});
    }
    showPose(0);
}

void BtnSidebarAnimation::animateBtnSideboard(bool closed) {
    stopAllActions();
    runAction(tween(0.3f, [this, from = pose, to = closed ? 0.0f : 1.0f](Node&, float progress) {
        showPose(std::lerp(from, to, progress));
    }));
}

void BtnSidebarAnimation::animateBtnSideboard(float fraction) {
    stopAllActions();
    showPose(std::clamp(fraction, 0.0f, 1.0f));
}

void BtnSidebarAnimation::showPose(float fraction) {
    pose = fraction;
    middle->setScale(1 - pose, 1);
    for (std::size_t i = 0; i < halves.size(); ++i) {
        const Size bar = halves[i]->getSize();
        const Vec2 inward = inwardFrom(corners[i]);
        const Vec2 rest = getSize().at(corners[i].x, corners[i].y) + inward * (bar.height / 2);
        halves[i]->setPosition(rest + Vec2{inward.x * 0.3f * bar.width * pose, 0});
        halves[i]->setRotation(-inward.x * inward.y * 45 * pose);
    }
}
