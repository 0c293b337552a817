#pragma once

#include "AWS/BackEnd/User.h"

// Brings the device's achievement stations in line with the server's list. A stored stage rises to the number
// of stages collected and never falls, and the badge counts the stations whose reward waits. An empty
// list clears all stations.
void syncAchievements(const std::vector<backend::Achievement>& achievements);
