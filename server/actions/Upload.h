#pragma once

#include "actions/Call.h"
#include "rules/Game.h"
#include "storage/Uploads.h"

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

// What became of the upload whose key the request names, if one came before. A request without a key is
// always new.
std::optional<Uploads::Kept> keptUpload(const Call& call);
void keepUpload(const Call& call, const Uploads::Kept& kept);
// Gives the cost of the caller's replay in the room back, when the opponent overtook it.
void refundOvertakenReplay(const Call& call, std::int64_t roomId);

} // namespace server
