/*
 * Builds the whole question in the constructor, placing texts and buttons by fractions of the
 * panel's box, so that they follow the panel wherever the window puts it.
 */
#include "Play/QuitPopup.h"

#include "Core/LanguageManager.h"
#include "Widgets/ButtonSpriteWithLabel.h"

using namespace engine;

QuitPopup::QuitPopup(Button::Callback onYes, Button::Callback onNo) {
    addVeil(*this);
    const Rect panel = addPicture(*this, "panel_GuessedWords.png", window(0.5f, 0.65f))->getBoundingBox();
    addLabel(*this, text("gsQuitTitle"), {Font::BlackItalic, 75, palette::cream}, panel.at(0.5f, 0.9f));
    addLabel(*this, text("gsQuitText"), {Font::BlackItalic, 50, palette::cream}, panel.at(0.5f, 0.6f));
    addYesNoButtons(*this, panel, 0.3f, std::move(onYes), std::move(onNo));
}
