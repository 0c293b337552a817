/*
 * Stores matches as rows of rooms and turns them back into Room values. A room goes in through
 * add, is read by find, changed in memory and written back by save. The lists first collect ids
 * and then load each room through find. The start of a turn is kept outside Room, with its own
 * pair of methods. The two seats must belong to different players: the lists and Room::sideOf
 * depend on it, and merge preserves it.
 */
#include "storage/Rooms.h"

namespace server {
namespace {

// Indexed by the playing column: 0 nobody, 1 the sender, 2 the receiver. playingNumber is the
// inverse, which holds as long as Side numbers the sender 0 and the receiver 1.
constexpr std::array<std::optional<Side>, 3> playingSides{std::nullopt, Side::Sender, Side::Receiver};

int playingNumber(std::optional<Side> side) {
    return side ? static_cast<int>(*side) + 1 : 0;
}

} // namespace

std::optional<Room> Rooms::find(int roomId, int playerId) {
    Rows row = database.query("SELECT sender_id, sender_lists, sender_may_rechallenge, "
                              "receiver_id, receiver_lists, receiver_may_rechallenge, "
                              "language, letters, is_rechallenge, is_friendly, pot, stage, playing, "
                              "seed1, sender_score1, receiver_score1, seed2, sender_score2, receiver_score2, "
                              "seed3, sender_score3, receiver_score3 "
                              "FROM rooms WHERE id = ? AND ? IN (sender_id, receiver_id)",
                              roomId, playerId);
    if (!row.next()) {
        return std::nullopt;
    }
    // Columns are read in the order of the SELECT, so a new one has to go into both at the same
    // place. A playing number outside 0 to 2 makes at() throw.
    Room room{.id = roomId,
              .sender = {row.integer(), row.flag(), row.flag()},
              .receiver = {row.integer(), row.flag(), row.flag()},
              .language = row.text(),
              .letters = row.integer(),
              .isRechallenge = row.flag(),
              .isFriendly = row.flag(),
              .pot = row.integer(),
              .match = {.stage = row.integer(), .playing = playingSides.at(row.integer())}};
    // The nine columns that remain are three rounds of seed, sender's score and receiver's score.
    for (Match::Round& round : room.match.rounds) {
        round = {row.integer(), row.integer(), row.integer()};
    }
    return room;
}

std::vector<Room> Rooms::listedBy(int playerId) {
    // Each half can use the index of its own seat. UNION ALL does not drop duplicates, and none
    // arise while nobody holds both seats. Ids only grow, so descending ids put the newest first.
    return withIds(playerId, database.query("SELECT id FROM rooms WHERE sender_id = ?1 AND sender_lists = 1 "
                                            "UNION ALL SELECT id FROM rooms WHERE receiver_id = ?1 AND "
                                            "receiver_lists = 1 ORDER BY 1 DESC",
                                            playerId));
}

std::vector<Room> Rooms::shownTo(int playerId) {
    // The stage limits only the receiver's half; the sender sees the room from the start.
    return withIds(playerId, database.query("SELECT id FROM rooms WHERE sender_id = ?1 AND sender_lists = 1 "
                                            "UNION ALL SELECT id FROM rooms WHERE receiver_id = ?1 AND "
                                            "receiver_lists = 1 AND stage >= ?2 ORDER BY 1 DESC",
                                            playerId, Match::receiverInvited));
}

std::vector<Room> Rooms::withIds(int playerId, Rows ids) {
    std::vector<Room> rooms;
    while (ids.next()) {
        // value() relies on the queries above: they select only rooms in which this player has a
        // seat, so find returns each of them.
        rooms.push_back(find(ids.integer(), playerId).value());
    }
    return rooms;
}

int Rooms::unstartedBy(int playerId) {
    // Stage 1 with nobody playing is how add leaves a room. The numbers are written out because
    // SQLite uses the partial index rooms_unstarted only when the query visibly contains its
    // condition.
    return database.integer("SELECT count(*) FROM rooms WHERE sender_id = ? AND stage = 1 AND playing = 0",
                            playerId);
}

void Rooms::removeOldUnstartedOf(int playerId, std::time_t now) {
    // A room exactly as old as the limit stays: with now at 200000 the bound is 113600, so one
    // made at 113600 is kept and one made at 113599 goes.
    database.run("DELETE FROM rooms WHERE sender_id = ? AND stage = 1 AND playing = 0 AND created_at < ?",
                 playerId, now - unstartedSeconds);
}

void Rooms::removeSomeOldUnstarted(std::time_t now) {
    constexpr std::int64_t atATime = 2;
    // The subquery takes the oldest first and carries the LIMIT, which SQLite accepts directly on
    // a DELETE only when built for it.
    database.run("DELETE FROM rooms WHERE id IN (SELECT id FROM rooms WHERE stage = 1 AND playing = 0 AND "
                 "created_at < ? ORDER BY created_at LIMIT ?)",
                 now - unstartedSeconds, atATime);
}

bool Rooms::isPlaying(int playerId) {
    // Each seat is paired with its own number, so a turn that the opponent is playing in the same
    // room does not count.
    return database.integer("SELECT count(*) FROM rooms WHERE (sender_id = ?1 AND playing = ?2) OR "
                            "(receiver_id = ?1 AND playing = ?3)",
                            playerId, playingNumber(Side::Sender), playingNumber(Side::Receiver)) > 0;
}

void Rooms::markTurnStarted(int roomId, std::time_t now) {
    database.run("UPDATE rooms SET turn_started_at = ? WHERE id = ?", now, roomId);
}

std::time_t Rooms::turnStartedAt(int roomId) {
    Rows row = database.query("SELECT turn_started_at FROM rooms WHERE id = ?", roomId);
    // 0 stands for a missing room as well as for one in which no turn was marked.
    return row.next() ? row.wideInteger() : 0;
}

int Rooms::add(const Room& room, std::time_t now) {
    const auto& rounds = room.match.rounds;
    // Stage, playing, pot, scores and the seats' flags take the table's defaults, whatever the
    // Room holds; only save writes those. The seeds are written here alone.
    database.run("INSERT INTO rooms (sender_id, receiver_id, language, letters, is_rechallenge, is_friendly, "
                 "seed1, seed2, seed3, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 room.sender.playerId, room.receiver.playerId, room.language, room.letters,
                 room.isRechallenge, room.isFriendly, rounds[0].seed, rounds[1].seed, rounds[2].seed, now);
    return static_cast<int>(database.newId());
}

void Rooms::save(const Room& room) {
    const auto& rounds = room.match.rounds;
    // Overwrites the whole changeable state, so the Room must be freshly read. If claimRechallenge
    // ran on this room between find and save, the old flag would bring the re-challenge back.
    database.run("UPDATE rooms SET sender_lists = ?, sender_may_rechallenge = ?, receiver_lists = ?, "
                 "receiver_may_rechallenge = ?, pot = ?, stage = ?, playing = ?, "
                 "sender_score1 = ?, receiver_score1 = ?, sender_score2 = ?, receiver_score2 = ?, "
                 "sender_score3 = ?, receiver_score3 = ? WHERE id = ?",
                 room.sender.listsRoom, room.sender.mayRechallenge, room.receiver.listsRoom,
                 room.receiver.mayRechallenge, room.pot, room.match.stage, playingNumber(room.match.playing),
                 rounds[0].senderScore, rounds[0].receiverScore, rounds[1].senderScore,
                 rounds[1].receiverScore, rounds[2].senderScore, rounds[2].receiverScore, room.id);
}

void Rooms::remove(int roomId) {
    database.run("DELETE FROM rooms WHERE id = ?", roomId);
}

bool Rooms::claimRechallenge(int playerId, int rivalId) {
    // All of the two's matches at once, so that re-challenges cannot be saved up.
    const bool asSender = database.run("UPDATE rooms SET sender_may_rechallenge = 0 "
                                       "WHERE sender_id = ? AND +receiver_id = ? AND sender_may_rechallenge",
                                       playerId, rivalId);
    // Run before the results are joined, since || would skip the second update after a success in
    // the first and leave a re-challenge over.
    const bool asReceiver =
        database.run("UPDATE rooms SET receiver_may_rechallenge = 0 "
                     "WHERE receiver_id = ? AND +sender_id = ? AND receiver_may_rechallenge",
                     playerId, rivalId);
    return asSender || asReceiver;
}

void Rooms::merge(int fromId, int intoId) {
    // One update for each seat. A room between the two is left out, as moving it would seat the
    // same player on both sides; it goes by the cascade when the first account is removed.
    database.run("UPDATE rooms SET sender_id = ?2 WHERE sender_id = ?1 AND receiver_id <> ?2", fromId,
                 intoId);
    database.run("UPDATE rooms SET receiver_id = ?2 WHERE receiver_id = ?1 AND sender_id <> ?2", fromId,
                 intoId);
}

} // namespace server
