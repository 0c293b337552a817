#pragma once

#include "Widgets/Layout.h"

// A picture button that can carry a caption. While a finger holds it, it shows a second picture and its own
// actions stand still. It stays opaque when the nodes above it fade.
class ButtonSpriteWithLabel : public engine::Button {
public:
    ButtonSpriteWithLabel(const std::string& pressedPicture, const std::string& basePicture, Callback onTap);
    ButtonSpriteWithLabel(const std::string& picture, Callback onTap);

    // The place is in the button's own, unscaled coordinates; without one the caption is centred. A caption
    // that would reach past the button's edge is set smaller.
    engine::Label* setButtonLabel(const std::string& caption, const Lettering& lettering, const Place& place);
    engine::Label* setButtonLabel(const std::string& caption, const Lettering& lettering);

private:
    void showHeld(bool held) override;

    engine::Sprite* pressedFace;
};

// The answers to a question on a panel: no on the left and yes on the right, at the fraction `y` of the
// panel's height. The panel's rectangle is in the parent's coordinates.
void addYesNoButtons(engine::Node& parent, const engine::Rect& panel, float y, engine::Button::Callback onYes,
                     engine::Button::Callback onNo);
