#pragma once

#include "Widgets/Layout.h"

// A row of tabs that are bare texts. The chosen one is underlined.
class TextTabs : public engine::Menu {
public:
    // The thickness of the underline is a fraction of a text's height.
    explicit TextTabs(float thickness) : thickness(thickness) {}

    void addTab(const std::string& title, const Lettering& lettering, engine::Vec2 position,
                engine::Button::Callback onTap);
    // Tabs count from 0 in the order added.
    void underline(std::size_t tab);

private:
    float thickness;
    std::vector<engine::Node*> underlines;
};
