/*
 * Builds the pieces of a screen's top band, placed by fractions of the window and added to the
 * given parent.
 */
#include "Widgets/TitleBar.h"

using namespace engine;

void addTitleBand(Node& parent) {
    addBand(parent, 0.9f, 1, palette::cherry);
}

void addTitleBar(Node& parent, const std::string& title, float x) {
    addTitleBand(parent);
    Label* label = addLabel(parent, title, {Font::BlackItalic, 80, palette::cream}, window(x, 0.95f));
    // Centred on x, the title may reach left as far as 0.18 of the width: at 0.5 it gets 0.64,
    // from 0.18 to 0.82.
    label->setMaxWidth(2 * (x - 0.18f) * windowWidth());
}

void addBackButton(Node& parent, Button::Callback onTap) {
    addButton(parent, "btn_back.png", window(0.1f, 0.95f), std::move(onTap));
}

void addLogo(Node& parent) {
    addPicture(parent, "logo.png", window(0.9f, 0.95f));
}

Button* addPictureTab(Node& parent, const std::string& picture, float left, Button::Callback onTap) {
    Button* tab = addButton(parent, picture, {window(left, 0.9f), anchor::topLeft}, std::move(onTap));
    tab->setScale(0.5f * windowWidth() / tab->getSize().width);
    return tab;
}
