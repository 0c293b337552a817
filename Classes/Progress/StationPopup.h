#pragma once

#include "Core/Achievements.h"
#include "Widgets/PopupWindow.h"

// Tells of one station: its next goal, the stones that it pays and how far the player has come. While a
// reward waits, it offers to collect it.
class StationPopup : public PopupWindow {
public:
    StationPopup(Station station, Callback onCollect, Callback onClose);

private:
    void addTexts(Station station);
    void addReward(int stones);
    void addProgress(int stage, int stageCount);
    // The point at a fraction of the window's width and of the picture's height.
    engine::Vec2 across(float x, float y) const { return {x * windowWidth(), at(0, y).y}; }
};
