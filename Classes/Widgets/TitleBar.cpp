#include "Widgets/TitleBar.h"

using namespace engine;

Label* addTitleBar(Node& parent, const std::string& title, int z, float x) {
    addTitleBand(parent, z);
    Label* label = addLabel(parent, title, {Font::BlackItalic, 80, palette::cream}, {window(x, 0.95f), z});
    label->setMaxWidth(2 * (x - 0.18f) * windowWidth());
    return label;
}

Button* addBackButton(Node& parent, Button::Callback onTap, int z) {
    return addButton(parent, "btn_back.png", {window(0.1f, 0.95f), z}, std::move(onTap));
}

Sprite* addLogo(Node& parent, int z) {
    return addPicture(parent, "logo.png", {window(0.9f, 0.95f), z});
}
