#pragma once

#include "storage/Database.h"

#include <optional>

namespace server {

// What the server made of each upload that came with a key of its own, so that the same game sent again
// under another token, as after a restart of the game, is paid once; and the replays whose cost is owed back.
class Uploads {
public:
    struct Kept {
        std::int64_t gameId = 0; // 0 when no game was recorded.
        bool rejected = false;
    };

    explicit Uploads(Database& database) : database(database) {}

    std::optional<Kept> find(int playerId, std::string_view key);
    void keep(int playerId, std::string_view key, const Kept& kept);
    // Takes along the refunds of the rooms that have moved to the second already.
    void merge(int fromId, int intoId);

    // A replay that the opponent overtook while it was being played cannot count, so its cost is owed.
    void oweReplay(std::int64_t roomId, int playerId, int stones);
    // Returns what was owed, and owes it no more.
    int takeOwedReplay(std::int64_t roomId, int playerId);

private:
    Database& database;
};

} // namespace server
