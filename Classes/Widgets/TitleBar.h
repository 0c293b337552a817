#pragma once

// What stands in the band along the top of a screen.

#include "Widgets/Layout.h"

// The band with the screen's title on it, centred on the fraction `x` of the window's width. A long title is
// set smaller, so that it keeps clear of the corners.
engine::Label* addTitleBar(engine::Node& parent, const std::string& title, int z = 0, float x = 0.5f);
// In the left corner.
engine::Button* addBackButton(engine::Node& parent, engine::Button::Callback onTap, int z = 0);
// In the right corner.
engine::Sprite* addLogo(engine::Node& parent, int z = 0);
