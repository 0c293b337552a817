/*
 * Finds players by network account or address, and keeps at most one link per player and network.
 * The order of the rows carries meaning: the search by address takes the lowest rowid, so whether
 * a write keeps or replaces a row decides who is found.
 */
#include "storage/Links.h"

namespace server {

int Links::owner(std::string_view network, std::int64_t socialId) {
    return database.integer("SELECT player_id FROM links WHERE network = ? AND social_id = ?", network,
                            socialId);
}

int Links::findByEmail(std::string_view email, int exceptId) {
    // Without the test for an empty address, a search for one would match the links that have
    // none.
    return database.integer("SELECT player_id FROM links JOIN players ON id = player_id "
                            "WHERE email = ? AND email <> '' AND id <> ? AND NOT banned ORDER BY links.rowid",
                            email, exceptId);
}

std::int64_t Links::socialId(int playerId, std::string_view network) {
    Rows row =
        database.query("SELECT social_id FROM links WHERE player_id = ? AND network = ?", playerId, network);
    return row.next() ? row.wideInteger() : 0;
}

std::string Links::email(int playerId) {
    Rows row = database.query("SELECT email FROM links WHERE player_id = ? AND email <> ''", playerId);
    return row.next() ? row.text() : "";
}

std::string Links::avatar(int playerId) {
    Rows row = database.query("SELECT avatar FROM links WHERE player_id = ? AND avatar <> ''", playerId);
    return row.next() ? row.text() : "";
}

void Links::set(int playerId, const Link& link) {
    // A row's place counts from when its address was set, so a new address takes a new row, at the end.
    database.run("DELETE FROM links WHERE player_id = ? AND network = ? AND email <> ?", playerId,
                 link.network, link.email);
    // With the address unchanged the old row is still there and is updated in its place, keeping
    // its rank; otherwise this inserts a new one.
    database.run("INSERT INTO links VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (player_id, network) DO UPDATE SET social_id = ?3, email = ?4, avatar = ?5",
                 playerId, link.network, link.socialId, link.email, link.avatar);
}

void Links::merge(int fromId, int intoId) {
    // Where the target already has a link to the network, that one stays, and the other remains
    // with the old player.
    database.run("UPDATE OR IGNORE links SET player_id = ? WHERE player_id = ?", intoId, fromId);
}

} // namespace server
