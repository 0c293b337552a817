#pragma once

#include "AWS/BackEnd/Outbox.h"
#include "AWS/BackEnd/Results.h"
#include "Core/Achievements.h"

// The stations that a single game reaches, by what the device measured and the counters of its upload's
// reply. At the end of a round, before its upload, the counters are all 0.
std::vector<StationCounter> gameStations(const backend::MeasuredPlay& measured,
                                         const backend::GameCounters& counters);
// The stations that a round's upload reaches, by its reply. After a single game, with no reply, they are all
// 0, and only the one for the word lengths can fire.
std::vector<StationCounter> roundStations(const backend::RoundResult& result);

struct StationClaim {
    bool sent = false;  // The server is being told.
    bool fired = false; // Some station was reached.
};

// Fires the stations that these counters reach, and tells the server even if there are none. A station that
// the server cannot be told of now is left for a later game to reach, and so is one that the server's answer
// does not show raised. Only the stations of a round that is still to be uploaded are held by the server
// without showing: those are not awaited.
StationClaim claimStations(const std::vector<StationCounter>& counters, bool awaited = true);
