#pragma once

#include "scene/Scene.h"

namespace engine {

// A node that claims the touches that begin on it. Its opacity cascades. Locations are window coordinates.
class Control : public Node {
public:
    explicit Control(Size size = {});

    // A disabled control lets touches through to what lies below it. So does one in a disabled Menu.
    bool isEnabled() const;
    void setEnabled(bool value) { enabled = value; }

    bool claims(Vec2 location) const { return isEnabled() && isHit(location); }
    virtual void touchBegan(Vec2) {}
    virtual void touchMoved(Vec2) {}
    // The finger has lifted on the control. Any other end of the touch is a cancellation.
    virtual void touchEnded() {}
    virtual void touchCancelled() {}

protected:
    virtual bool isHit(Vec2 location) const { return containsWindowPoint(location); }

private:
    bool enabled = true;
};

// A layer of controls that are enabled and disabled together. Its opacity cascades.
class Menu : public Layer {
public:
    Menu() { setCascadeOpacity(true); }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }

private:
    bool enabled = true;
};

} // namespace engine
