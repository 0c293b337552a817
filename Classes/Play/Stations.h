#pragma once

#include "Core/Achievements.h"
#include "scene/Node.h"

// Fires the stations that these counters reach, tells the server even if there are none, and fades the news
// in if there are some. Returns whether the request was sent.
bool reportStations(const std::vector<StationCounter>& counters, engine::Node& news);
