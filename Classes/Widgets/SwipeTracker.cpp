/*
 * Turns one finger's touches into drag progress and a final flick. Each touch starts by resetting
 * the state that the moves then update and the end reads. Distances are fractions of the window's
 * width: below 0.08 nothing is reported, and at 0.5 a swipe is whole.
 */
#include "Widgets/SwipeTracker.h"

#include "Widgets/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float flickTime = 0.4f;
constexpr auto clockSchedule = "clock";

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
                      .began = [this](Vec2 location) { onTouchesBegan(location); },
                      .moved = [this](Vec2 location) { onTouchesMoved(location); },
                      .ended = [this](Vec2 location) { onTouchesEnded(location); }});
}

void SwipeTracker::onTouchesBegan(Vec2 location) {
    swipeDirection = Direction::None;
    startPoint = location;
    firstX = location.x;
    lastX = location.x;
    furthest = 0;
    touchDuration = 0;
    directionReversed = false;
    schedule(clockSchedule, [this](float seconds) { touchDuration += seconds; });
    // Asked once per touch; the answer holds until the finger lifts.
    following = !callbacks.began || callbacks.began();
}

void SwipeTracker::onTouchesMoved(Vec2 location) {
    const float step = location.x - std::exchange(lastX, location.x);
    // A mouse often moves straight up or down by a pixel, which says nothing about the direction.
    if (step == 0) {
        return;
    }
    furthest = std::max(furthest, std::abs(location.x - firstX));
    directionReversed = false;
    const Direction stepDirection = step > 0 ? Direction::Rightward : Direction::Leftward;
    // The first sideways step only sets the direction, so progress is reported from the second one
    // at the earliest.
    if (swipeDirection == Direction::None) {
        swipeDirection = stepDirection;
        return;
    }
    const Vec2 way = location - startPoint;
    if (!following || !callbacks.dragged || !isSideways(way)) {
        return;
    }
    const float sign = step > 0 ? 1 : -1;
    if (stepDirection != swipeDirection) {
        // In a window 1000 wide, a finger that came down at 0 and turns left at 206 had made (206
        // - 80) / 420 = 0.3. The start moves to 580, so the way left is 374 and gives (374 - 80) /
        // 420 = 0.7. A finger that turns beyond 500 reports nothing until it is back below 500.
        startPoint.x -= sign * (minSwipeDistance() + maxSwipeDistance());
        swipeDirection = stepDirection;
        directionReversed = true;
    } else if (const float beyondMinimum = sign * way.x - minSwipeDistance(); beyondMinimum > 0) {
        callbacks.dragged(swipeDirection,
                          std::min(beyondMinimum / (maxSwipeDistance() - minSwipeDistance()), 1.0f));
    }
}

void SwipeTracker::onTouchesEnded(Vec2 location) {
    unschedule(clockSchedule);
    const Vec2 way = location - startPoint;
    // Turning round shifts the start point far away, which must not make a flick of a trembling tap.
    const bool travelled = std::max(furthest, std::abs(location.x - firstX)) > minSwipeDistance();
    // If the very last sideways step was the turn itself, the shifted start point would pass for a
    // long way, so that step rules out a flick. One more step the same way allows it again.
    const bool flicked = touchDuration <= flickTime && travelled && std::abs(way.x) > minSwipeDistance() &&
                         isSideways(way) && !directionReversed;
    if (std::exchange(following, false)) {
        callbacks.ended(flicked ? swipeDirection : Direction::None);
    }
}
