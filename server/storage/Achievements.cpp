/*
 * Keeps one row per player and station, in which the reached stage runs at most one ahead of the
 * approved one. Raising opens that gap and approving closes it, so the next stage has to wait for
 * the approval. Stations reached during a round wait in a table of their own until they are taken
 * out.
 */
#include "storage/Achievements.h"

namespace server {

using backend::achievementToString;

Achievements::Progress Achievements::progress(int playerId, const Station& station) {
    Rows row = database.query("SELECT stage, approved FROM achievements WHERE player_id = ? AND name = ?",
                              playerId, achievementToString(station.kind));
    return row.next() ? Progress{row.integer(), row.integer()} : Progress{};
}

void Achievements::raise(int playerId, const Station& station) {
    // A first call inserts stage 1 with nothing approved. Stage 2 with 2 approved goes to 3;
    // called again at 3 and 2, it changes nothing.
    database.run("INSERT INTO achievements VALUES (?, ?, 1, 0) "
                 "ON CONFLICT DO UPDATE SET stage = stage + 1 WHERE approved = stage AND stage < ?",
                 playerId, achievementToString(station.kind), station.stageCount);
}

bool Achievements::approve(int playerId, const Station& station) {
    return database.run("UPDATE achievements SET approved = approved + 1 "
                        "WHERE player_id = ? AND name = ? AND approved < stage",
                        playerId, achievementToString(station.kind));
}

void Achievements::merge(int fromId, int intoId) {
    // Each column takes its own maximum: stage 3 with 2 approved and stage 2 with 2 approved give
    // 3 and 2, so the waiting reward stays.
    database.run(
        "INSERT INTO achievements SELECT ?, name, stage, approved FROM achievements WHERE player_id = ? "
        "ON CONFLICT DO UPDATE SET stage = max(stage, excluded.stage), "
        "approved = max(approved, excluded.approved)",
        intoId, fromId);
}

void Achievements::hold(int playerId, const Station& station) {
    database.run("INSERT OR IGNORE INTO held_achievements VALUES (?, ?)", playerId,
                 achievementToString(station.kind));
}

std::vector<const Station*> Achievements::takeHeld(int playerId) {
    std::vector<const Station*> held;
    Rows rows = database.query("DELETE FROM held_achievements WHERE player_id = ? RETURNING name", playerId);
    while (rows.next()) {
        // The row is already deleted here, so a name without a station is dropped for good.
        if (const Station* station = stationOf(backend::toAchievementsEnum(rows.text()))) {
            held.push_back(station);
        }
    }
    return held;
}

} // namespace server
