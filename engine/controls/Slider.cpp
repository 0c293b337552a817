/*
 * Turns the finger's place along the bar into a whole percentage, moves the thumb with show() and
 * reports only a changed value, so setting the first value in the constructor calls nothing back.
 */
#include "controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(const std::string& barPicture, const std::string& thumbPicture, int percent,
               std::function<void(int)> onChange)
    : thumb(addAt<Sprite>(1, thumbPicture)), onChange(std::move(onChange)) {
    auto* bar = add<Sprite>(barPicture);
    setAnchor(anchor::centre);
    setSize(bar->getSize());
    bar->setPosition(getSize().centre());
    // Needs the slider's size, which the thumb's position is worked out from.
    show(std::clamp(percent, 0, 100));
}

void Slider::touchMoved(Vec2 location) {
    const auto point = fromWindow(location);
    if (!point || getSize().width <= 0) {
        return;
    }
    // On a bar 300 wide, x = 100 gives 33. A finger beyond either end gives 0 or 100.
    const auto value =
        static_cast<int>(std::lround(100 * std::clamp(point->x / getSize().width, 0.0f, 1.0f)));
    if (value != percent) {
        show(value);
        onChange(value);
    }
}

// The bar is thin, so everything that the thumb can cover counts.
bool Slider::isHit(Vec2 location) const {
    const auto point = fromWindow(location);
    const Size knob = thumb->getSize();
    // For a bar of 300 by 10 and a thumb of 40 by 40 it spans x from -20 to 320 and y from -15 to
    // 25.
    const Rect track{-knob.width / 2, (getSize().height - knob.height) / 2, getSize().width + knob.width,
                     knob.height};
    return point && track.contains(*point);
}

void Slider::show(int value) {
    percent = value;
    thumb->setPosition(getSize().at(static_cast<float>(value) / 100, 0.5f));
}

} // namespace engine
