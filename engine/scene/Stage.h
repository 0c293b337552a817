#pragma once

#include "scene/Scene.h"
#include "scene/TouchDispatcher.h"

namespace engine {

enum class Side { Right, Left, Top, Bottom };

// Holds the scene that is showing and changes it for the next, at once or with a slide.
class Stage {
public:
    // Takes effect at the next frame; of several calls the last wins. With a time above 0 the new scene
    // slides in from that side and pushes the old one out. Touches are off meanwhile, but its actions already
    // run.
    void replaceScene(std::unique_ptr<Scene> scene, float slideSeconds = 0, Side from = Side::Right);

    // None during a slide.
    Scene* getRunningScene() const { return outgoing ? nullptr : current.scene.get(); }
    // True from a call of replaceScene until the new scene runs.
    bool isChangingScene() const { return next.scene || outgoing; }
    // The running scene, unless it is about to be replaced. Input goes to this one.
    Scene* getSettledScene() const { return isChangingScene() ? nullptr : current.scene.get(); }

    TouchDispatcher& getTouchDispatcher() { return touches; }

    // Stops the node and frees it at the end of the frame.
    void discard(std::unique_ptr<Node> node);

    void update(float seconds);
    void draw(Canvas& canvas);

private:
    struct Entrance {
        std::unique_ptr<Scene> scene;
        float slideSeconds = 0;
        Side from = Side::Right;
        float elapsed = 0;
    };

    void beginEntrance();
    void continueEntrance(float seconds);

    Entrance next;
    Entrance current;
    std::unique_ptr<Scene> outgoing;
    std::vector<std::unique_ptr<Node>> discarded;
    TouchDispatcher touches{*this};
};

// The current engine's stage.
Stage& stage();

} // namespace engine
