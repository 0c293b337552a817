#pragma once

#include "Widgets/CountBadge.h"

#include <array>

// The button of a skip, a hint or a solve, with a badge that shows how many the player has left.
class AidButton : public engine::Button {
public:
    // The seconds in which the badge shrinks, swells and settles.
    using Pulse = std::array<float, 3>;

    AidButton(const std::string& picture, int count, Pulse pulse, Callback onTap);

    int getCount() const { return count; }
    void setCount(int value);
    // The badge takes the new count while it is too small to be seen.
    void pulseTo(int value);

private:
    int count;
    Pulse pulse;
    CountBadge* badge;
};
