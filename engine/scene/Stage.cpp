/*
 * Moves scenes through three places: next, current and outgoing. A replacement waits in next until
 * an update begins its entrance; the old scene then stays in outgoing until the slide is over.
 * Each update settles the scenes first, then lets time pass for those on stage, and last frees
 * what was discarded.
 */
#include "scene/Stage.h"

#include "graphics/Canvas.h"
#include "graphics/Texture.h"
#include "scene/Timekeeper.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

Vec2 offsetOf(Side side) {
    switch (side) {
    case Side::Right: return windowSize().at(1, 0);
    case Side::Left: return windowSize().at(-1, 0);
    case Side::Top: return windowSize().at(0, 1);
    case Side::Bottom: return windowSize().at(0, -1);
    }
    return {};
}

} // namespace

void Stage::replaceScene(std::unique_ptr<Scene> scene, float slideSeconds, Side from) {
    discard(std::move(next.scene));
    next = {std::move(scene), slideSeconds, from};
}

void Stage::discard(std::unique_ptr<Node> node) {
    if (node) {
        // Retired now but freed only in update, as the caller may be running inside this very
        // node.
        node->retire();
        discarded.push_back(std::move(node));
    }
}

void Stage::update(float seconds) {
    if (next.scene) {
        beginEntrance();
        continueEntrance(seconds);
    } else if (outgoing) {
        continueEntrance(seconds);
    }
    std::vector<Node*> roots;
    for (Scene* scene : {outgoing.get(), current.scene.get()}) {
        if (scene) {
            roots.push_back(scene);
        }
    }
    Timekeeper::advance(roots, seconds);
    // A destructor may discard more.
    while (!discarded.empty()) {
        // The list is moved out first, so that a destructor that discards something does not alter
        // the vector being cleared.
        std::exchange(discarded, {}).clear();
    }
}

void Stage::beginEntrance() {
    touches.abandonTouch();
    // If a slide is still under way, its outgoing scene is dropped and the half-entered one
    // becomes the outgoing one.
    discard(std::exchange(outgoing, std::move(current.scene)));
    current = std::exchange(next, {});
    TextureCache::getInstance().releaseUnused();
}

void Stage::continueEntrance(float seconds) {
    current.elapsed += seconds;
    // A slide time of 0 fails this test, so the division below never sees it.
    if (outgoing && current.elapsed < current.slideSeconds) {
        // Fast at first, then easing: halfway through, 0.125 of the way is left, with the new
        // scene at 0.125 and the old at -0.875 of a window, always one window apart.
        const float wayLeft = std::pow(1 - current.elapsed / current.slideSeconds, 3.0f);
        current.scene->setPosition(offsetOf(current.from) * wayLeft);
        outgoing->setPosition(offsetOf(current.from) * (wayLeft - 1));
        return;
    }
    discard(std::move(outgoing));
    current.scene->setPosition({});
    // Comes last, when outgoing is empty, so the scene already finds itself running and may ask
    // for the next one.
    current.scene->onEntered();
}

void Stage::draw(Canvas& canvas) {
    for (Scene* scene : {outgoing.get(), current.scene.get()}) {
        if (scene) {
            scene->drawTree(canvas, canvas.getView(), 1);
        }
    }
}

} // namespace engine
