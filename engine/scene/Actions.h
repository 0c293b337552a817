#pragma once

#include "graphics/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;
struct SpriteFrame;

// A timeline of changes to a node, started with Node::runAction. It is a plain value: build it from the
// functions below, copy it, run it on several nodes. Times are in seconds.
struct Action {
    // Puts the node into the state for a progress from 0 to 1. It may remember the state that it found first.
    using Change = std::function<void(Node&, float progress)>;

    struct Step {
        double start = 0;
        double duration = 0;
        Change change;
        std::function<void()> callback; // In place of a change.
    };

    std::vector<Step> steps; // In the order of their starts.
    double duration = 0;
    bool endless = false;
};

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();
// For a change that none of the others makes.
Action tween(float seconds, Action::Change change);

Action moveTo(float seconds, Vec2 position);
// Relative moves add up when they overlap.
Action moveBy(float seconds, Vec2 distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
// For sprites only. The last frame stays.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

// One after another.
Action sequence(std::vector<Action> actions);
template <typename... More>
Action sequence(Action first, More... more) {
    return sequence({std::move(first), std::move(more)...});
}

// All starting at once.
Action together(std::vector<Action> actions);
template <typename... More>
Action together(Action first, More... more) {
    return together({std::move(first), std::move(more)...});
}

Action repeat(const Action& action, int times);
// Must be the outermost part of what is run.
Action repeatForever(Action action);

// An easing bends the progress of each change in the action.
Action easeIn(Action action, float rate);  // progress ^ rate
Action easeOut(Action action, float rate); // progress ^ (1 / rate)
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBounceOut(Action action);

} // namespace engine
