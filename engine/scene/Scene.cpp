#include "scene/Scene.h"

#include "Engine.h"

namespace engine {

Size windowSize() {
    return Engine::current().getDesignSize();
}

Layer::Layer() : Node(windowSize()) {
    placeByCorner();
    setAnchor(anchor::centre);
}

Scene::Scene() {
    // What waits outside the window must not show over the neighbour during a slide.
    setClipChildren(true);
}

} // namespace engine
