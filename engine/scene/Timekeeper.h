#pragma once

#include "scene/Actions.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// An action under way on a node.
class RunningAction {
public:
    RunningAction(Node& node, Action action);

    // Stays safe to call from one of the action's own call-backs.
    void stop() { stopped = true; }
    bool isOver() const { return stopped; }

private:
    friend class Timekeeper;

    std::optional<double> timeToCallback() const;
    // Moves the changes on, but not past a call-back that has yet to run.
    void advance(double seconds);
    void runCallback();

    Node& node;
    Action pattern;                  // Kept only for an endless action, to start each round afresh.
    std::vector<Action::Step> steps; // A step that is done is emptied.
    double elapsed = 0;
    std::uint64_t serial;
    bool stopped = false;
};

// A call-back that a node has asked for every frame or at an interval.
struct Schedule {
    std::string name;
    std::function<void(float seconds)> callback;
    float interval = 0;
    float waited = 0;
    bool cancelled = false;
};

// Lets a frame's time pass for whole trees of nodes. The frame is cut at every call-back that falls due in
// it, so call-backs run in the order of their due times, see the nodes as they are at that moment, and what
// they start gets the rest of the frame: timelines do not depend on the frame rate.
class Timekeeper {
public:
    static void advance(std::span<Node* const> roots, float seconds);

private:
    static void advanceActions(std::span<Node* const> roots, double seconds);
    static void runSchedules(std::span<Node* const> roots, float seconds);
};

} // namespace engine
