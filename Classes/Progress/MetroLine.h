#pragma once

#include "Core/Achievements.h"
#include "graphics/Geometry.h"

// How one line of the achievement map looks, and where its stations lie.
struct MetroLine {
    struct Stop {
        engine::Vec2 position;   // In fractions of the map's picture.
        engine::Vec2 zoomAnchor; // The fractions of the window that stay in place while the map zooms.
    };

    static const MetroLine& of(AchievementLines line);

    int textNumber; // In the keys of its stations' texts.
    const char* nameKey;
    const char* logName;
    const char* buttonPicture;
    const char* popupPicture;
    std::array<Stop, stationsPerLine> stops;
};
