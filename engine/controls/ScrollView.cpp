/*
 * Moves tall content behind a clipped view and lets it coast. Finger movement scrolls at once
 * through scrollBy() and is also added up in draggedThisFrame, which the scheduled update() turns
 * into a velocity. After the finger lifts, update() spends that velocity, while a cancelled touch
 * drops it. ListView grows the content row by row and relies on the same offset to keep its place.
 */
#include "controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float secondsOfFingerMemory = 0.04f;
constexpr float secondsOfCoasting = 0.35f;
constexpr float slowestCoasting = 30;
constexpr float slowestRushing = 300;

} // namespace

ScrollView::ScrollView(Size size, float contentHeight) : Control(size), content(add<Node>()) {
    setClipChildren(true);
    content->setCascadeOpacity(true);
    setContentHeight(contentHeight);
    schedule("coast", [this](float seconds) { update(seconds); });
}

void ScrollView::setContentHeight(float height) {
    content->setSize({getSize().width, height});
    // Clamps the offset to the new height and puts the content back in place.
    scrollBy(0);
}

void ScrollView::scrollBy(float distance) {
    const float hidden = content->getSize().height - getSize().height;
    // Pulling by -25 at offset 10 moves the content by 10 and records a pull of 15.
    pullAtTop += std::max(-(offset + distance), 0.0f);
    offset = std::clamp(offset + distance, 0.0f, std::max(hidden, 0.0f));
    // With content 1000 high in a view of 400, offset 0 gives y = -600, which puts the content's
    // top at 400. Content shorter than the view has a negative hidden part and still hangs from
    // the top.
    content->setPosition({0, offset - hidden});
}

float ScrollView::takePullAtTop() {
    return std::exchange(pullAtTop, 0.0f);
}

bool ScrollView::isRushing() const {
    const float roomAhead = velocity < 0 ? offset : content->getSize().height - getSize().height - offset;
    return std::abs(velocity) > slowestRushing && roomAhead > 0;
}

void ScrollView::touchBegan(Vec2 location) {
    held = true;
    fingerY = location.y;
}

void ScrollView::touchMoved(Vec2 location) {
    // The finger is followed even while disabled, so that enabling the view again causes no jump.
    const float distance = location.y - std::exchange(fingerY, location.y);
    if (isEnabled()) {
        draggedThisFrame += distance;
        scrollBy(distance);
    }
}

void ScrollView::touchCancelled() {
    held = false;
    stopCoasting();
}

void ScrollView::update(float seconds) {
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (held && seconds > 0) {
        // A running average: at 60 frames a second the old velocity keeps about 66% of the weight.
        // A finger that rests before lifting brings it down towards zero, so no flick follows.
        velocity = std::lerp(dragged / seconds, velocity, std::exp(-seconds / secondsOfFingerMemory));
    } else if (std::abs(velocity) > slowestCoasting) {
        scrollBy(velocity * seconds);
        // A flick at 1000 units a second coasts about 350 units if no end stops it.
        velocity *= std::exp(-seconds / secondsOfCoasting);
    }
}

void ListView::stack(Node& row) {
    const Rect box = row.getBoundingBox();
    // Content is measured from its bottom, so earlier rows move up to make room for the new one at
    // y = 0.
    for (const auto& earlier : getContent().getChildren()) {
        if (earlier.get() != &row) {
            earlier->setPosition(earlier->getPosition() + Vec2{0, box.height});
        }
    }
    // Puts the middle of the box's bottom edge at the centre line, whatever the row's anchor.
    row.setPosition(row.getPosition() + Vec2{getSize().width / 2, 0} - box.at(0.5f, 0));
    row.setCascadeOpacity(true);
    setContentHeight(getContent().getSize().height + box.height);
}

std::optional<int> ListView::findClosestItem(float edge) const {
    const auto& rows = getContent().getChildren();
    // The view's edge in the content's coordinates, where the rows' boxes are.
    const float target = getSize().height * edge - getContent().getPosition().y;
    const auto nearest = std::ranges::min_element(
        rows, {}, [&](const auto& row) { return std::abs(row->getBoundingBox().centre().y - target); });
    return nearest == rows.end() ? std::nullopt : std::optional(static_cast<int>(nearest - rows.begin()));
}

} // namespace engine
