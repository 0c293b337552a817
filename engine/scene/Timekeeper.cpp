/*
 * Lets a frame's time pass, first for actions and then for schedules. Actions advance in slices:
 * all move to the earliest call-back due, that call-back runs, and the search starts again with
 * the time left. Schedules run once a frame from a list gathered beforehand. Ended actions and
 * cancelled schedules are erased only while gathering, so a call-back can stop its own action
 * without destroying it.
 */
#include "scene/Timekeeper.h"

#include "scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Sums of frame times miss round figures by a hair, which must not cost a whole frame.
constexpr double hair = 1e-6;

std::uint64_t actionsStarted = 0;

} // namespace

RunningAction::RunningAction(Node& node, Action action) : node(node), serial(++actionsStarted) {
    if (action.endless) {
        // Copied before the steps are moved out below.
        pattern = action;
    }
    steps = std::move(action.steps);
}

std::optional<double> RunningAction::timeToCallback() const {
    const auto next =
        std::ranges::find_if(steps, [](const Action::Step& step) { return bool{step.callback}; });
    return next == steps.end() ? std::nullopt : std::optional(std::max(0.0, next->start - elapsed));
}

void RunningAction::advance(double seconds) {
    elapsed += seconds;
    for (Action::Step& step : steps) {
        // Steps are taken in order of their start, so the first that has not begun, or that holds
        // a waiting call-back, ends the walk.
        if (stopped || step.callback || step.start > elapsed + hair) {
            return;
        }
        if (step.change) {
            // A step without duration is always done here, so the division below never meets zero.
            const bool done = elapsed + hair >= step.start + step.duration;
            step.change(node,
                        done ? 1 : static_cast<float>(std::max(0.0, elapsed - step.start) / step.duration));
            if (done) {
                step.change = nullptr;
            }
        }
    }
    if (!pattern.endless) {
        stopped |= std::ranges::none_of(steps, [](const Action::Step& step) { return bool{step.change}; });
    } else if (elapsed + hair >= pattern.duration) {
        // The excess goes into the new round: with a round of 2 seconds, 2.1 elapsed becomes 0.1
        // on fresh steps.
        steps = pattern.steps;
        advance(-pattern.duration);
    }
}

void RunningAction::runCallback() {
    const auto next =
        std::ranges::find_if(steps, [](const Action::Step& step) { return bool{step.callback}; });
    // Emptied before the call, so the search does not find it again, and the function lives on as
    // a temporary while it runs.
    std::exchange(next->callback, nullptr)();
}

void Timekeeper::advance(std::span<Node* const> roots, float seconds) {
    advanceActions(roots, seconds);
    runSchedules(roots, seconds);
}

void Timekeeper::advanceActions(std::span<Node* const> roots, double seconds) {
    std::vector<RunningAction*> running;
    for (;;) {
        // Gathered anew for each slice, since the last call-back may have started, stopped or
        // removed anything.
        running.clear();
        for (Node* root : roots) {
            root->forEachInTree([&](Node& node) {
                std::erase_if(node.actions, [](const auto& action) { return action->isOver(); });
                for (std::size_t i = 0; i < node.actions.size() && !node.paused; ++i) {
                    running.push_back(node.actions[i].get());
                }
            });
        }
        // By order of starting, whatever the place in the tree, so a later action has the last
        // word on a shared property.
        std::ranges::sort(running, {}, &RunningAction::serial);

        RunningAction* due = nullptr;
        double step = seconds;
        for (RunningAction* action : running) {
            const auto wait = action->timeToCallback();
            // The first candidate need only fall within the frame; a later one must be earlier by
            // more than a hair. Of two both due at 0.010, the one started first runs, and the
            // other follows in the next slice with no wait.
            if (wait && (due ? *wait < step - hair : *wait <= step + hair)) {
                due = action;
                step = *wait;
            }
        }
        for (RunningAction* action : running) {
            action->advance(step);
        }
        if (!due) {
            return;
        }
        seconds = std::max(0.0, seconds - step);
        // An action's change may have stopped it during the advance above.
        if (!due->isOver()) {
            due->runCallback();
        }
    }
}

void Timekeeper::runSchedules(std::span<Node* const> roots, float seconds) {
    // A list of its own, because a call-back may add schedules to a node; those start with the
    // next frame.
    std::vector<std::pair<Node*, Schedule*>> scheduled;
    for (Node* root : roots) {
        root->forEachInTree([&](Node& node) {
            std::erase_if(node.schedules, [](const auto& schedule) { return schedule->cancelled; });
            for (const auto& schedule : node.schedules) {
                scheduled.emplace_back(&node, schedule.get());
            }
        });
    }
    for (const auto& [node, schedule] : scheduled) {
        // Checked again here, as an earlier call-back in this loop may have paused the node or
        // cancelled the schedule.
        if (node->paused || schedule->cancelled) {
            continue;
        }
        schedule->waited += seconds;
        if (schedule->waited + hair >= schedule->interval) {
            // The overshoot is reported, not carried over: an interval of 0.5 reached at 0.51
            // passes 0.51 and starts again from 0.
            schedule->callback(std::exchange(schedule->waited, 0.0f));
        }
    }
}

} // namespace engine
