#pragma once

#include "Widgets/Layout.h"

// A modal panel: a picture in the middle of the window, over a translucent backdrop that takes every tap that
// no button above it takes. It only reports such a tap; its owner removes it. Children are placed in window
// coordinates, lie above the picture from z order 0, and fade with the popup.
class PopupWindow : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Without a call-back, a tap on the backdrop does nothing.
    PopupWindow(const std::string& picture, Callback onClose);

    void closePanel();

    engine::Rect getPopupRect() const { return panel->getBoundingBox(); }
    // The point at these fractions of the picture's width and height.
    engine::Vec2 at(float x, float y) const { return getPopupRect().at(x, y); }

    // The cross in the top right corner, which does what a tap on the backdrop does.
    void addCloseButton(float y = 0.9f);
    // A centred horizontal line. `y` and `width` are fractions of the picture's height and width.
    void addRule(const std::string& picture, float y, float width, float thickness);

protected:
    // A close call-back for a popup that looks after itself: it removes the popup, then tells the owner.
    static Callback removing(PopupWindow* popup, Callback onClosed = {});

private:
    engine::Sprite* panel;
    Callback onClose;
};
