#pragma once

#include "AWS/BackEnd/User.h"

// Brings the device's achievement stations in line with the server's list. A stored stage rises to the number
// of stages collected and never falls, and each station with a reward waiting adds one to the badge. An empty
// list clears all stations.
void syncAchievements(const std::vector<backend::Achievement>& achievements);
