/*
 * Turns touches into the held look and the call-backs, and sizes the button after its picture.
 */
#include "controls/Button.h"

namespace engine {

Button::Button(const std::string& picture, Callback onTap) : Button(Size{}, std::move(onTap)) {
    setPicture(picture);
}

Button::Button(Size size, Callback onTap) : Control(size), onTap(std::move(onTap)) {
    setAnchor(anchor::centre);
}

void Button::setPicture(const std::string& picture) {
    if (face) {
        face->setPicture(picture);
    } else {
        // Below the other children, so that a label stays on top.
        face = addAt<Sprite>(-1, picture);
    }
    setSize(face->getSize());
    face->setPosition(getSize().centre());
}

void Button::touchBegan(Vec2) {
    showHeld(true);
    if (onTouchDown) {
        onTouchDown();
    }
}

void Button::touchMoved(Vec2 location) {
    // False also when the button has been disabled during the touch.
    showHeld(claims(location));
}

void Button::touchEnded() {
    // Released before the call-back runs, and nothing here touches the button after it.
    showHeld(false);
    if (onTap) {
        onTap();
    }
}

void Button::touchCancelled() {
    showHeld(false);
}

} // namespace engine
