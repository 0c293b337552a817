/*
 * Keeps the accounts in the players table: finds and creates them, changes their balances and
 * counters, and folds a guest into another account. Where something may be claimed only under a
 * condition, a single UPDATE both checks it and records the claim, and its result tells whether a
 * row changed. Uploads spend real time through allowance, which brings the stored amount up to the
 * given moment, and setAllowance, which stores what is left. merge reads the guest's row, so it
 * has to run before remove.
 */
#include "storage/Players.h"

namespace server {

std::optional<Player> Players::find(int id) {
    Rows row =
        database.query("SELECT nickname, stones, skips, hints, solves, wins, rechallenges, friend_matches, "
                       "banned, datetime(registered_at, 'unixepoch') FROM players WHERE id = ?",
                       id);
    if (!row.next()) {
        return std::nullopt;
    }
    // Each call takes the next column, and braces evaluate from left to right, so the fields here
    // and the columns of the SELECT must keep the same order.
    return Player{.id = id,
                  .nickname = row.text(),
                  .balances = {row.integer(), row.integer(), row.integer(), row.integer()},
                  .matchCounts = {row.integer(), row.integer(), row.integer()},
                  .isBanned = row.flag(),
                  .registrationDate = row.text()};
}

int Players::findByService(std::string_view serviceHash) {
    return database.integer("SELECT id FROM players WHERE service_hash = ?", serviceHash);
}

int Players::findAnonymous(std::string_view nickname, std::string_view deviceHash) {
    return database.integer("SELECT id FROM players WHERE nickname = ? AND device_hash = ?", nickname,
                            deviceHash);
}

int Players::findByNickname(std::string_view nickname, int exceptId) {
    // The comparison of the column is blind to case, and that of the parameter is not.
    return database.integer(
        "SELECT id FROM players WHERE nickname = ?1 AND id NOT IN (?2, ?3) AND NOT banned "
        "ORDER BY nickname = ?1 COLLATE BINARY DESC, named_at, id LIMIT 1",
        nickname, exceptId, housePlayerId);
}

bool Players::isNicknameTaken(std::string_view nickname) {
    // Blind to case like the column, and unlike findByNickname it counts banned players and the
    // house too. A player's own name is also taken, even in another case.
    return database.integer("SELECT 1 FROM players WHERE nickname = ?", nickname) == 1;
}

std::vector<int> Players::activeSince(std::time_t time, int exceptId, int limit) {
    Rows rows =
        database.query("SELECT id FROM players WHERE active_at >= ? AND id NOT IN (?, ?) AND NOT banned "
                       "ORDER BY active_at DESC LIMIT ?",
                       time, exceptId, housePlayerId, limit);
    std::vector<int> ids;
    while (rows.next()) {
        ids.push_back(rows.integer());
    }
    return ids;
}

int Players::add(std::string_view nickname, std::string_view serviceHash, std::string_view deviceHash,
                 std::time_t now, std::time_t realTime) {
    // A new player has played nothing yet, and may claim the real time that passes from now on.
    database.run("INSERT INTO players (nickname, service_hash, device_hash, registered_at, active_at, "
                 "real_time_at, named_at) VALUES (?1, nullif(?2, ''), nullif(?3, ''), ?4, ?4, ?5, ?4)",
                 nickname, serviceHash, deviceHash, now, realTime);
    const int id = static_cast<int>(database.newId());
    // The row starts with balances of 0 from the table's defaults, so adding the starting ones
    // sets them.
    changeBalances(id, startingBalances);
    return id;
}

void Players::addHouse(std::time_t now) {
    // The id is fixed, so a second call fails on the primary key. AUTOINCREMENT then gives later
    // players higher ids.
    database.run("INSERT INTO players (id, nickname, registered_at, active_at) "
                 "VALUES (?1, 'Drubbie (computer)', ?2, ?2)",
                 housePlayerId, now);
}

void Players::remove(int id) {
    database.run("DELETE FROM players WHERE id = ?", id);
}

void Players::rename(int id, std::string_view nickname, std::time_t now) {
    // The WHERE compares exactly and skips an unchanged name; the iif ignores case. "Anna" to
    // "ANNA" is written but keeps named_at, while "Anna" to "Bob" sets it to now.
    database.run("UPDATE players SET nickname = ?2, named_at = iif(nickname = ?2, named_at, ?3) "
                 "WHERE id = ?1 AND nickname <> ?2 COLLATE BINARY",
                 id, nickname, now);
}

bool Players::spendRealTime(int id, Milliseconds claim, std::time_t realTime) {
    const std::optional<Allowance> left = allowance(id, realTime);
    // A claim may use up the allowance exactly: with 5000 left, 5000 passes and leaves 0, while
    // 5001 is refused. The growth worked out here is not stored on refusal, and the next call
    // works it out again from the old row.
    if (!left || claim > left->left) {
        return false;
    }
    setAllowance(id, {.left = left->left - claim, .at = left->at});
    return true;
}

std::optional<Allowance> Players::allowance(int id, std::time_t realTime) {
    Rows row = database.query("SELECT real_time_left, real_time_at FROM players WHERE id = ?", id);
    if (!row.next()) {
        return std::nullopt;
    }
    Allowance stored{.left = row.wideInteger()};
    stored.at = row.wideInteger();
    return grown(stored, realTime);
}

void Players::setAllowance(int id, const Allowance& allowance) {
    // The two belong together: left is the amount at the moment at, and later growth counts from
    // there. Writing one without the other would count time twice or lose it.
    database.run("UPDATE players SET real_time_left = ?, real_time_at = ? WHERE id = ?", allowance.left,
                 allowance.at, id);
}

void Players::markActive(int id, std::time_t now) {
    database.run("UPDATE players SET active_at = ?2 WHERE id = ?1 AND active_at <> ?2", id, now);
}

void Players::changeBalances(int id, const Balances& change) {
    // Each balance is held between 0 and maxBalance: 3 stones and a change of -5 give 0, not an
    // error. A caller that must refuse a purchase has to check the balance first.
    database.run(
        "UPDATE players SET stones = max(0, min(stones + ?2, ?6)), skips = max(0, min(skips + ?3, ?6)), "
        "hints = max(0, min(hints + ?4, ?6)), solves = max(0, min(solves + ?5, ?6)) WHERE id = ?1",
        id, change.stones, change.skips, change.hints, change.solves, maxBalance);
}

void Players::countMatch(int id, const MatchCounts& change) {
    database.run("UPDATE players SET wins = wins + ?, rechallenges = rechallenges + ?, "
                 "friend_matches = friend_matches + ? WHERE id = ?",
                 change.wins, change.rechallenges, change.friendMatches, id);
}

bool Players::claimDailyAid(int id, int day) {
    // The column starts at -1, so day 0 can be claimed as well.
    return database.run("UPDATE players SET daily_aid_day = ?2 WHERE id = ?1 AND daily_aid_day <> ?2", id,
                        day);
}

bool Players::claimDefinitionStone(int id) {
    // With 4 games and 3 stones paid, this succeeds once and then fails until another game is
    // recorded.
    return database.run("UPDATE players SET definition_stones = definition_stones + 1 WHERE id = ? AND "
                        "definition_stones < (SELECT count(*) FROM games WHERE player_id = players.id)",
                        id);
}

bool Players::claimMerge(int id) {
    return database.run(
        "UPDATE players SET has_merged = 1 WHERE id = ? AND service_hash NOT NULL AND NOT has_merged", id);
}

void Players::offerHouse(int id) {
    database.run("UPDATE players SET offered_house = 1 WHERE id = ? AND NOT offered_house", id);
}

bool Players::claimHouseOffer(int id) {
    // Drawing the house several times still leaves one offer, since it is a flag and not a count.
    return database.run("UPDATE players SET offered_house = 0 WHERE id = ? AND offered_house", id);
}

void Players::merge(int fromId, int intoId, std::time_t realTime) {
    // Not the sum, which would let any number of guests pool theirs; and the guest's games that still wait to
    // be uploaded fit into the guest's.
    if (const std::optional<Allowance> guest = allowance(fromId, realTime);
        guest && guest->left > allowance(intoId, realTime).value().left) {
        setAllowance(intoId, *guest);
    }
    const Player from = find(fromId).value();
    // Both accounts were given the starting balances, so only the difference moves. If the start
    // were 100 stones, a guest with 120 would add 20, and one with 70 would take 30 away, though
    // never below 0.
    changeBalances(intoId, {.stones = from.balances.stones - startingBalances.stones,
                            .skips = from.balances.skips - startingBalances.skips,
                            .hints = from.balances.hints - startingBalances.hints,
                            .solves = from.balances.solves - startingBalances.solves});
    countMatch(intoId, from.matchCounts);
    // The later day wins, so aid that either account had today is not paid again. The guest's row
    // stays as it was, and a second call would add its balances and counts once more.
    database.run(
        "UPDATE players SET daily_aid_day = (SELECT max(daily_aid_day) FROM players WHERE id IN (?1, ?2)), "
        "definition_stones = definition_stones + (SELECT definition_stones FROM players WHERE id = ?1) "
        "WHERE id = ?2",
        fromId, intoId);
}

} // namespace server
