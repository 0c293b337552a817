/*
 * Keeps in the database what came of each upload with a key, and how many stones are owed for
 * replays. find looks up an earlier outcome and keep stores a new one. merge hands the rows of
 * both tables from one player to another.
 */
#include "storage/Uploads.h"

namespace server {

std::optional<Uploads::Kept> Uploads::find(int playerId, std::string_view key) {
    Rows row = database.query(
        "SELECT game_id, rejected, room_id FROM upload_keys WHERE player_id = ? AND key = ?", playerId, key);
    if (!row.next()) {
        return std::nullopt;
    }
    Kept kept{.gameId = row.wideInteger()};
    kept.rejected = row.flag();
    kept.roomId = row.wideInteger();
    return kept;
}

void Uploads::keep(int playerId, std::string_view key, const Kept& kept, std::time_t now) {
    constexpr std::int64_t expiredPerKept = 2;
    // At most two expired rows go for each one added, the oldest first, so a backlog shrinks
    // without any call having much to delete.
    database.run("DELETE FROM upload_keys WHERE (player_id, key) IN "
                 "(SELECT player_id, key FROM upload_keys WHERE kept_at < ? ORDER BY kept_at LIMIT ?)",
                 now - keptSeconds, expiredPerKept);
    database.run("INSERT INTO upload_keys (player_id, key, game_id, rejected, kept_at, room_id) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 playerId, key, kept.gameId, std::int64_t{kept.rejected}, now, kept.roomId);
}

void Uploads::merge(int fromId, int intoId) {
    // Where the change would break a uniqueness rule of the table, OR IGNORE leaves that row with
    // the first player and goes on with the others.
    database.run("UPDATE OR IGNORE upload_keys SET player_id = ? WHERE player_id = ?", intoId, fromId);
    // Owed in the rooms that have moved over. One between the two stays, and goes with the first.
    database.run("UPDATE owed_replays SET player_id = ?2 WHERE player_id = ?1 AND room_id IN "
                 "(SELECT id FROM rooms WHERE sender_id = ?2 AND receiver_id <> ?1 "
                 "UNION SELECT id FROM rooms WHERE receiver_id = ?2 AND sender_id <> ?1)",
                 fromId, intoId);
}

void Uploads::oweReplay(std::int64_t roomId, int playerId, int stones) {
    // Debts for the same room and player add up: 3 stones and then 2 leave 5.
    database.run("INSERT INTO owed_replays VALUES (?1, ?2, ?3) "
                 "ON CONFLICT DO UPDATE SET stones = stones + ?3",
                 roomId, playerId, stones);
}

int Uploads::takeOwedReplay(std::int64_t roomId, int playerId) {
    // Read first, since the DELETE leaves nothing to read.
    const int stones = database.integer("SELECT stones FROM owed_replays WHERE room_id = ? AND player_id = ?",
                                        roomId, playerId);
    database.run("DELETE FROM owed_replays WHERE room_id = ? AND player_id = ?", roomId, playerId);
    return stones;
}

} // namespace server
