/*
 * Lays a second picture over a button's own and shows it only while the button is held. Captions
 * are children of the button, with a width limit worked out from where they are placed. The yes
 * and no answers at the end are built from the same button.
 */
#include "Widgets/ButtonSpriteWithLabel.h"

#include "Core/LanguageManager.h"

#include <algorithm>

using namespace engine;

ButtonSpriteWithLabel::ButtonSpriteWithLabel(const std::string& pressedPicture,
                                             const std::string& basePicture, Callback onTap)
    : Button(basePicture, std::move(onTap)),
      pressedFace(addPicture(*this, pressedPicture, getSize().centre())) {
    pressedFace->setVisible(false);
    setCascadeOpacity(false);
}

// With one picture for both faces, holding the button changes nothing in its look but still pauses
// its actions.
ButtonSpriteWithLabel::ButtonSpriteWithLabel(const std::string& picture, Callback onTap)
    : ButtonSpriteWithLabel(picture, picture, std::move(onTap)) {}

Label* ButtonSpriteWithLabel::setButtonLabel(const std::string& caption, const Lettering& lettering,
                                             const Place& place) {
    const float margin = 0.05f * getSize().width;
    const float roomOnLeft = place.position.x - margin;
    const float roomOnRight = getSize().width - margin - place.position.x;
    Label* label = addLabel(*this, caption, lettering, place);
    // The caption grows away from its anchor, so a centred one is limited by the nearer edge. On a
    // button 200 wide the margin is 10; a caption centred at 60 has 50 on the left and 130 on the
    // right, so it gets 100.
    label->setMaxWidth(place.anchor.x == 0   ? roomOnRight
                       : place.anchor.x == 1 ? roomOnLeft
                                             : 2 * std::min(roomOnLeft, roomOnRight));
    return label;
}

Label* ButtonSpriteWithLabel::setButtonLabel(const std::string& caption, const Lettering& lettering) {
    return setButtonLabel(caption, lettering, getSize().centre());
}

void ButtonSpriteWithLabel::showHeld(bool held) {
    setPaused(held);
    pressedFace->setVisible(held);
}

void addYesNoButtons(Node& parent, const Rect& panel, float y, Button::Callback onYes,
                     Button::Callback onNo) {
    const auto addAnswer = [&](const char* key, float x, Button::Callback onTap) {
        // Z order 2 applies to both answers, among the parent's children.
        addNode<ButtonSpriteWithLabel>(parent, {panel.at(x, y), 2}, "yellowBtn.png", std::move(onTap))
            ->setButtonLabel(text(key), {Font::BlackItalic, 60, palette::cherry});
    };
    addAnswer("gsQuitYes", 0.67f, std::move(onYes));
    addAnswer("gsQuitNo", 0.33f, std::move(onNo));
}
