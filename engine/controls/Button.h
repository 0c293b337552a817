#pragma once

#include "controls/Control.h"
#include "scene/Sprite.h"

namespace engine {

// Calls back when a touch that began on it ends on it. It is anchored at its centre.
class Button : public Control {
public:
    using Callback = std::function<void()>;

    Button(const std::string& picture, Callback onTap);
    // A bare touch area, to be given a label or other children.
    Button(Size size, Callback onTap);

    // Keeps the button's scale and takes the new picture's size.
    void setPicture(const std::string& picture);
    void setOnTouchDown(Callback callback) { onTouchDown = std::move(callback); }

    void touchBegan(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded() override;
    void touchCancelled() override;

protected:
    // Tells whether a finger is holding the button down. It may be told the same twice.
    virtual void showHeld(bool) {}

private:
    Sprite* face = nullptr; // None for a bare touch area.
    Callback onTap;
    Callback onTouchDown;
};

} // namespace engine
