/*
 * Makes a row of text buttons, each with a hidden line beneath it, and shows the line of the
 * chosen one.
 */
#include "Progress/TextTabs.h"

using namespace engine;

void TextTabs::addTab(const std::string& title, const Lettering& lettering, Vec2 position,
                      Button::Callback onTap) {
    const Rect box = addTextButton(*this, title, lettering, position, std::move(onTap))->getBoundingBox();
    const Rect line{box.x, box.at(0, -0.3f - thickness / 2).y, box.width, thickness * box.height};
    underlines.push_back(add<Box>(line, lettering.color));
    underlines.back()->setVisible(false);
}

void TextTabs::underline(std::size_t tab) {
    for (std::size_t index = 0; index < underlines.size(); ++index) {
        underlines[index]->setVisible(index == tab);
    }
}
