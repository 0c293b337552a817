/*
 * Sums scores by player, language and period, and reads ranks and pages from the sums. Triggers in
 * the schema update ranking_bands with each write to rankings, so size and placeOf need not count
 * player by player. placeOf and page must order alike: higher score first, then lower player id.
 */
#include "storage/Ranking.h"

namespace server {

void Ranking::addScore(int playerId, int score) {
    database.run("INSERT INTO rankings VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET score = score + ?4",
                 playerId, language, period, score);
}

int Ranking::size() {
    return database.integer("SELECT sum(players) FROM ranking_bands WHERE language = ? AND period = ?",
                            language, period);
}

Ranking::Place Ranking::placeOf(int playerId) {
    // Ahead of the player are the higher bands, the higher scores of the same band, and the earlier equals.
    Rows row = database.query(R"(
        SELECT 1 + (SELECT total(players) FROM ranking_bands
                    WHERE language = ?2 AND period = ?3 AND band > (own.score | 127))
                 + (SELECT count(*) FROM rankings
                    WHERE language = ?2 AND period = ?3 AND score > own.score AND score <= (own.score | 127))
                 + (SELECT count(*) FROM rankings
                    WHERE language = ?2 AND period = ?3 AND score = own.score AND player_id < ?1),
               score
        FROM rankings AS own WHERE player_id = ?1 AND language = ?2 AND period = ?3)",
                              playerId, language, period);
    return row.next() ? Place{row.integer(), row.integer()} : Place{};
}

std::vector<Ranking::Entry> Ranking::page(int offset, int count) {
    Rows rows = database.query("SELECT player_id, score FROM rankings WHERE language = ? AND period = ? "
                               "ORDER BY score DESC, player_id LIMIT ? OFFSET ?",
                               language, period, count, offset);
    std::vector<Entry> entries;
    while (rows.next()) {
        entries.push_back({rows.integer(), rows.integer()});
    }
    return entries;
}

void Ranking::merge(Database& database, int fromId, int intoId) {
    // The WHERE also keeps SQLite from reading ON CONFLICT as a join's ON.
    database.run("INSERT INTO rankings SELECT ?, language, period, score FROM rankings WHERE player_id = ? "
                 "ON CONFLICT DO UPDATE SET score = score + excluded.score",
                 intoId, fromId);
}

} // namespace server
