#pragma once

// What stands in the band along the top of a screen.

#include "Widgets/Layout.h"

void addTitleBand(engine::Node& parent);
// The band with the screen's title on it, centred on the fraction `x` of the window's width. A long title is
// set smaller, so that it keeps clear of the corners.
void addTitleBar(engine::Node& parent, const std::string& title, float x = 0.5f);
// In the left corner.
void addBackButton(engine::Node& parent, engine::Button::Callback onTap);
// In the right corner.
void addLogo(engine::Node& parent);

// One of two tabs that share the window's width just under the band. `left` is a fraction of that width.
engine::Button* addPictureTab(engine::Node& parent, const std::string& picture, float left,
                              engine::Button::Callback onTap);
