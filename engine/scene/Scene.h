#pragma once

#include "scene/Node.h"

namespace engine {

// The design resolution: the size of the window in the units that nodes use.
Size windowSize();

// A window-sized group of nodes. It is placed by its bottom-left corner; its anchor, at first the centre, is
// only the point that it scales about.
class Layer : public Node {
public:
    Layer();
};

// The root of everything that one screen shows.
class Scene : public Layer {
public:
    Scene();

    // Runs once, when the scene has become the running one: after its slide, or at once without one.
    virtual void onEntered() {}
};

} // namespace engine
