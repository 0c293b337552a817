#pragma once

#include "storage/Database.h"

#include <ctime>
#include <optional>

namespace server {

// What the server made of each upload that came with a key of its own, so that the same game sent again
// under another token, as after a restart of the game, is paid once; and the replays whose cost is owed back.
class Uploads {
public:
    struct Kept {
        static constexpr std::int64_t singleGame = 0;
        static constexpr std::int64_t unknownRoom = -1; // Kept before rounds were told apart.

        std::int64_t gameId = 0; // 0 when no game was recorded.
        bool rejected = false;
        std::int64_t roomId = singleGame;

        // Whether the upload of a single game, or of a round in this room, may be answered so.
        bool answers(std::int64_t room) const { return roomId == room || roomId == unknownRoom; }
    };

    // How long a key is kept. It covers any resend of the game, which sends an upload again until the
    // server has answered it, also at the sign-in of a later run.
    static constexpr std::time_t keptSeconds = 30 * 24 * 60 * 60;

    explicit Uploads(Database& database) : database(database) {}

    std::optional<Kept> find(int playerId, std::string_view key);
    // Also lets go of a few keys whose time is up, so that they go faster than new ones come.
    void keep(int playerId, std::string_view key, const Kept& kept, std::time_t now);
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
