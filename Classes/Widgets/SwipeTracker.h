#pragma once

#include "scene/Node.h"

enum class Direction { None, Rightward, Leftward };

// Follows a finger and reports what it does sideways: a drag while it moves, and a flick when it lifts.
class SwipeTracker : public engine::Node {
public:
    struct Callbacks {
        // Whether to follow the finger that has come down. Without this call-back every finger is followed,
        // and the other call-backs hear nothing of one that is not.
        std::function<bool()> began;
        // How much of a whole swipe, from 0 to 1, has been made in that direction. A finger that turns round
        // carries on from the rest: 0.3 of the way right is 0.7 of the way left. Without this call-back a
        // swipe keeps the direction of its first movement.
        std::function<void(Direction, float progress)> dragged;
        // The direction of the flick, or None when the touch was too slow, too short or too steep for one.
        std::function<void(Direction flick)> ended;
    };

    explicit SwipeTracker(Callbacks callbacks,
                          engine::TouchListener::Kind kind = engine::TouchListener::Kind::AllAtOnce);

private:
    void onTouchesBegan(engine::Vec2 location);
    void onTouchesMoved(engine::Vec2 location);
    void onTouchesEnded(engine::Vec2 location);

    Callbacks callbacks;
    Direction swipeDirection = Direction::None;
    engine::Vec2 startPoint; // Shifted whenever the finger turns round.
    float firstX = 0;
    float lastX = 0;
    float furthest = 0; // From where the finger came down.
    float touchDuration = 0;
    bool directionReversed = false; // By the latest movement.
    bool following = false;
};
