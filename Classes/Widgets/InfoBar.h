#pragma once

#include "Widgets/Layout.h"

// The amount with a full stop between the thousands: "12.500".
std::string getFormattedCoins(int amount);

// The band under the title of the match screens, with the aids and the stones that the player owns, as they
// change. It covers the window, so it needs no placing, and fades as one.
class InfoBar : public engine::Layer {
public:
    InfoBar();

private:
    void refresh();
};
