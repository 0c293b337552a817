#include "Widgets/SwipeTracker.h"

#include "Widgets/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float flickTime = 0.4f;

float minSwipeDistance() {
    return 0.08f * windowWidth();
}

float maxSwipeDistance() {
    return 0.5f * windowWidth();
}

bool isSideways(Vec2 way) {
    return std::abs(way.x) > std::abs(way.y);
}

} // namespace

SwipeTracker::SwipeTracker(Callbacks callbacks, TouchListener::Kind kind) : callbacks(std::move(callbacks)) {
    addTouchListener({.kind = kind,
                      .began = [this](Vec2 location) { onTouchBegan(location); },
                      .moved = [this](Vec2 location) { onTouchMoved(location); },
                      .ended = [this](Vec2 location) { onTouchEnded(location); }});
}

void SwipeTracker::onTouchBegan(Vec2 location) {
    direction = Direction::None;
    startPoint = location;
    firstX = location.x;
    lastX = location.x;
    furthest = 0;
    touchDuration = 0;
    directionReversed = false;
    schedule("updateTime", [this](float seconds) { touchDuration += seconds; });
    if (callbacks.began) {
        callbacks.began();
    }
}

void SwipeTracker::onTouchMoved(Vec2 location) {
    const float step = location.x - std::exchange(lastX, location.x);
    // A mouse often moves straight up or down by a pixel, which says nothing about the direction.
    if (step == 0) {
        return;
    }
    furthest = std::max(furthest, std::abs(location.x - firstX));
    directionReversed = false;
    const Direction stepDirection = step > 0 ? Direction::Rightward : Direction::Leftward;
    if (direction == Direction::None) {
        direction = stepDirection;
        return;
    }
    const Vec2 way = location - startPoint;
    if (!callbacks.dragged || !isSideways(way)) {
        return;
    }
    const float sign = step > 0 ? 1 : -1;
    if (stepDirection != direction) {
        startPoint.x -= sign * (minSwipeDistance() + maxSwipeDistance());
        direction = stepDirection;
        directionReversed = true;
    } else if (const float beyondMinimum = sign * way.x - minSwipeDistance(); beyondMinimum > 0) {
        callbacks.dragged(direction,
                          std::min(beyondMinimum / (maxSwipeDistance() - minSwipeDistance()), 1.0f));
    }
}

void SwipeTracker::onTouchEnded(Vec2 location) {
    unschedule("updateTime");
    const Vec2 way = location - startPoint;
    // Turning round shifts the start point far away, which must not make a flick of a trembling tap.
    const bool travelled = std::max(furthest, std::abs(location.x - firstX)) > minSwipeDistance();
    const bool flicked = touchDuration <= flickTime && travelled && std::abs(way.x) > minSwipeDistance() &&
                         isSideways(way) && !directionReversed;
    callbacks.ended(flicked ? direction : Direction::None);
}
