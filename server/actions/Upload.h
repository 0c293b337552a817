#pragma once

#include "actions/Call.h"
#include "rules/Game.h"

// What the uploads of a single game and of a round share.
namespace server {

// Refuses a game that cannot have been played. An upload with words has sent every word that the device
// played until now, whether the game counts or not.
Game readGame(const Call& call);
// Refuses a game that claims more of its player's real time than is left, and spends what it claims.
void spendRealTime(const Call& call, const Game& game);
// Books the aids, the score and the words. Returns the game's id, or 0 when no word was played.
std::int64_t recordGame(const Call& call, const Game& game);
// The caller's balances, and the counts by which the game tests its achievements.
Json uploadReply(const Call& call, std::int64_t gameId);

} // namespace server
