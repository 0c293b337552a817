/*
 * Lays out list rows as fractions of their size, with the texts starting to the right of the
 * avatar.
 */
#include "Match/PlayerRow.h"

#include "Match/Avatar.h"

using namespace engine;

PlayerRow::PlayerRow(std::size_t index, const Content& content) : Node({windowWidth(), height}) {
    // Lets the picture and texts fade together with the row.
    setCascadeOpacity(true);
    // The avatar shows through a hole in the plate.
    const float avatarX = isTablet() ? 0.0645f : 0.0805f;
    addNode<Avatar>(*this, at(avatarX, 0.5f), 0.75f * height, content.avatarAddress);
    addPicture(*this, index % 2 == 0 ? "grayChallenge.png" : "aquaChallenge.png", at(0.5f, 0.5f));

    const Lettering lettering{content.font, 45, palette::cherry};
    nameLabel = addLabel(*this, content.name, lettering, {at(0.17f, 0.67f), anchor::left});
    nameLabel->setMaxWidth(0.8f * windowWidth());
    detailsLabel = addLabel(*this, content.details, lettering, {at(0.17f, 0.33f), anchor::left});
}

void PlayerRow::addAction(const std::string& picture, const std::string& caption, float x,
                          Button::Callback onTap) {
    Button* button = addButton(*this, picture, at(x, 0.5f), std::move(onTap));
    addLabel(*button, caption, {Font::BlackItalic, 50, palette::cream}, button->getSize().centre());
    for (Label* label : {nameLabel, detailsLabel}) {
        // The room from the label's start to the button's left edge, less a gap of 15: a button at
        // 700 and a label at 170 leave 515. Each call sets the limit anew, so with several buttons
        // the last one added decides.
        label->setMaxWidth(button->getBoundingBox().x - label->getPosition().x - 15);
    }
}

HeadingRow::HeadingRow(const std::string& title, float height, float x) : Node({windowWidth(), height}) {
    setCascadeOpacity(true);
    addLabel(*this, title, {Font::Bold, 50, palette::cherry}, {getSize().at(x, 0.5f), anchor::left});
}
