#pragma once

#include "Widgets/Layout.h"

// A row of the lobby or of the friends list: an avatar and two lines of text on a plate whose colour
// alternates. Its owner adds the buttons.
class PlayerRow : public engine::Node {
public:
    struct Content {
        std::string name;
        std::string details;
        Font font;
        std::string avatarAddress;
    };

    static constexpr float height = 200;

    PlayerRow(std::size_t index, const Content& content);

    // The point at these fractions of the row's width and height.
    engine::Vec2 at(float x, float y) const { return getSize().at(x, y); }
    // A captioned button at the fraction `x` of the width. The texts are set smaller where they would reach
    // it.
    void addAction(const std::string& picture, const std::string& caption, float x,
                   engine::Button::Callback onTap);

private:
    engine::Label* nameLabel;
    engine::Label* detailsLabel;
};

// A row that names the rows below it. The title starts at the fraction `x` of the width.
class HeadingRow : public engine::Node {
public:
    HeadingRow(const std::string& title, float height, float x);
};
