/*
 * Builds actions as lists of timed steps. The basic builders make a single step whose closure
 * receives the progress; sequence and together shift and merge the steps of their parts, and the
 * easings wrap the closures without touching the times. What a closure remembers, such as the
 * starting value, lives inside the action and is copied with it, so an action that has not yet run
 * can be copied freely and each copy finds its own start.
 */
#include "scene/Actions.h"

#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Leads from the value that `get` finds at the start to the target.
template <typename Value, typename Get, typename Set>
Action tweenTo(float seconds, Value target, Get get, Set set) {
    // The start is read at the first call, not when the action is built, so a second moveTo in a
    // sequence sets out from where the first one ended.
    return tween(seconds, [=, from = std::optional<Value>()](Node& node, float progress) mutable {
        using std::lerp;
        if (!from) {
            from = std::invoke(get, node);
        }
        std::invoke(set, node, lerp(*from, target, progress));
    });
}

// Moves the steps out of the part, which is used up. The part's endless flag is not carried over,
// which is why repeatForever has to be outermost.
void append(Action& timeline, Action& part, double start) {
    for (Action::Step& step : part.steps) {
        step.start += start;
        timeline.steps.push_back(std::move(step));
    }
    timeline.duration = std::max(timeline.duration, start + part.duration);
}

Action eased(Action action, const std::function<float(float)>& curve) {
    for (Action::Step& step : action.steps) {
        // A callback step has no change, and wrapping the empty function would make it look as if
        // it had one.
        if (step.change) {
            step.change = [curve, change = std::move(step.change)](Node& node, float progress) {
                // The end bypasses the curve, so that rounding in it cannot leave the node beside
                // its target.
                change(node, progress < 1 ? curve(progress) : 1);
            };
        }
    }
    return action;
}

// Goes below zero first, to about -0.09 at t = 0.5, and turns positive near t = 0.63.
float backIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas: the fall, and three ever lower bounces.
float bounceOut(float t) {
    const float x = 2.75f * t;
    // The parabolas meet at progress 1, where the ball touches the ground: at x = 2, both 0.25 +
    // 0.75 and 0.0625 + 0.9375 make 1.
    const auto arc = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + peak; };
    if (x < 1) {
        return arc(0, 0);
    }
    if (x < 2) {
        return arc(1.5f, 0.75f);
    }
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

Action delay(float seconds) {
    return {.duration = std::max(0.0f, seconds)};
}

Action call(std::function<void()> callback) {
    return {.steps = {{.callback = std::move(callback)}}};
}

Action removeSelf() {
    // A change rather than a callback, because only a change is handed its node.
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

Action tween(float seconds, Action::Change change) {
    Action action = delay(seconds);
    action.steps.push_back({.duration = action.duration, .change = std::move(change)});
    return action;
}

Action moveTo(float seconds, Vec2 position) {
    return tweenTo(seconds, position, &Node::getPosition, &Node::setPosition);
}

Action moveBy(float seconds, Vec2 distance) {
    return tween(seconds, [distance, done = 0.0f](Node& node, float progress) mutable {
        // Adds just the progress made since the last call: for a distance of 100, progress 0.25
        // and then 0.6 add 25 and 35. Other moves of the node are thus kept, and an easing that
        // runs backwards still sums up to the whole distance.
        node.setPosition(node.getPosition() + distance * (progress - std::exchange(done, progress)));
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tweenTo(seconds, Vec2{scaleX, scaleY}, &Node::getScale,
                   [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees, done = 0.0f](Node& node, float progress) mutable {
        node.setRotation(node.getRotation() + degrees * (progress - std::exchange(done, progress)));
    });
}

Action skewTo(float seconds, float degreesX) {
    return tweenTo(seconds, degreesX, &Node::getSkewX, &Node::setSkewX);
}

Action fadeTo(float seconds, int opacity) {
    return tweenTo(seconds, static_cast<float>(opacity), &Node::getOpacity,
                   [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    return tween(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && count > 0) {
            // Progress 1 would index one past the end: with 4 frames it gives 4, held at 3.
            sprite->setFrame(frames[static_cast<std::size_t>(std::min(progress * count, count - 1))]);
        }
    });
}

Action sequence(std::vector<Action> actions) {
    Action timeline;
    for (Action& action : actions) {
        append(timeline, action, timeline.duration);
    }
    return timeline;
}

Action together(std::vector<Action> actions) {
    Action timeline;
    for (Action& action : actions) {
        append(timeline, action, 0);
    }
    // Steps were appended part by part and must be put in order of start. A stable sort keeps
    // those that start together in the order given.
    std::ranges::stable_sort(timeline.steps, {}, &Action::Step::start);
    return timeline;
}

Action repeat(const Action& action, int times) {
    return sequence(std::vector(times, action));
}

Action repeatForever(Action action) {
    // An action that takes no time is not made endless, as its rounds would never advance the
    // clock.
    action.endless = action.duration > 0;
    return action;
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

Action easeBackIn(Action action) {
    return eased(std::move(action), backIn);
}

Action easeBackOut(Action action) {
    // backIn mirrored in time and value: it passes the target, about 1.09 at t = 0.5, and then
    // settles back.
    return eased(std::move(action), [](float t) { return 1 - backIn(1 - t); });
}

Action easeBounceOut(Action action) {
    return eased(std::move(action), bounceOut);
}

} // namespace engine
