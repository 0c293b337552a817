#pragma once

// What the tests of the achievements, leaderboard and bonus screens share.

#include "support/GameDriver.h"

namespace support {

// Waits for the map's zoom too.
void tapStation(GameDriver& game, Station station);

// A game of the signed-in player in which each word was found once, as another device would upload it.
void uploadGame(GameDriver& game, int score, int seconds, const std::vector<std::string>& found,
                const std::vector<std::string>& missed = {});
// "Player 1" has the highest score, and each further one has ten points fewer.
void addRankedPlayers(GameDriver& game, int count);

} // namespace support
