#pragma once

#include "Core/Achievements.h"
#include "controls/Control.h"

// The map with its twelve stations. A station carries a badge while a reward waits there, and a flag once it
// is complete.
class AchievementMap : public engine::Layer {
public:
    explicit AchievementMap(std::function<void(Station)> onStationPressed);

    // Shows the stations as they are stored now.
    void updateStations();
    void zoomOut();
    void lockButtons(bool lock) { stationLayer->setEnabled(!lock); }

private:
    void addStation(Station station);
    void pressedStation(Station station);
    void zoom(engine::Vec2 fixedPoint, float factor);

    std::function<void(Station)> onStationPressed;
    engine::Node* sheet = nullptr; // As large as the window that the map was drawn for.
    engine::Size pictureSize;
    engine::Node* flagLayer = nullptr;
    engine::Menu* stationLayer = nullptr;
    bool zoomingIn = false;
};
