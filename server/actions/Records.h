#pragma once

#include "actions/Call.h"
#include "rules/Stations.h"

// What the server's own records show of the achievements.
namespace server {

// Whether they show the goal of the station's next stage reached. Only what no record can show, such as
// having rated the game, is taken on the game's word.
bool showsReached(const Call& call, const Station& station);
// Whether the play screen reports the station at the end of a round, which it uploads only later.
bool isReachedInRound(const Station& station);
// Raises the stations that the game said were reached in the round that it has now uploaded, as far as the
// records show them.
void raiseHeld(const Call& call);

} // namespace server
