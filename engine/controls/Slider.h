#pragma once

#include "controls/Control.h"
#include "scene/Sprite.h"

namespace engine {

// A bar with a thumb that sets a whole percentage. It is anchored at its centre and as large as the bar.
class Slider : public Control {
public:
    // The call-back runs at every change that the finger makes.
    Slider(const std::string& barPicture, const std::string& thumbPicture, int percent,
           std::function<void(int percent)> onChange);

    void touchBegan(Vec2 location) override { touchMoved(location); }
    void touchMoved(Vec2 location) override;

private:
    bool isHit(Vec2 location) const override;
    void show(int value);

    Sprite* thumb;
    int percent = 0;
    std::function<void(int)> onChange;
};

} // namespace engine
