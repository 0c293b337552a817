/*
 * Hands out tokens and checks them against the hashes in the sessions table. open and
 * openTemporary clear out old rows before add inserts the new one. For a request, find turns the
 * token into a Session; its fingerprint and keptReply serve a resend, while keep stores a new
 * reply and roll replaces the token.
 */
#include "storage/Sessions.h"

#include "Wire/Integers.h"
#include "protocol/Secrets.h"
#include "rules/Calendar.h"

namespace server {
namespace {

constexpr std::time_t temporaryLifetime = secondsPerDay;
// Every start of the game opens one, and the least recently used make way.
constexpr int sessionsPerPlayer = 10;

std::string tokenOf(std::int64_t sessionId, const std::string& secret) {
    return std::to_string(sessionId) + '.' + secret;
}

} // namespace

std::string Sessions::openTemporary(std::time_t now) {
    // A few at a time is enough to keep up, and never a long wait.
    database.run("DELETE FROM sessions WHERE id IN "
                 "(SELECT id FROM sessions WHERE player_id IS NULL AND opened_at <= ? LIMIT 10)",
                 now - temporaryLifetime);
    return add(0, now);
}

std::string Sessions::open(int playerId, std::time_t now) {
    // Skips the nine sessions used last and deletes the rest, so that with the one added below a
    // player has ten at most. SQLite takes an OFFSET only after a LIMIT, and -1 means no limit.
    database.run(
        "DELETE FROM sessions WHERE id IN "
        "(SELECT id FROM sessions WHERE player_id = ? ORDER BY used_at DESC, id DESC LIMIT -1 OFFSET ?)",
        playerId, sessionsPerPlayer - 1);
    return add(playerId, now);
}

std::optional<Session> Sessions::find(std::string_view token, std::time_t now) {
    const std::size_t dot = token.find('.');
    const auto id = backend::parseInteger<std::int64_t>(token.substr(0, dot));
    // The dot is checked too, because for a token such as 12 the substr above takes the whole text
    // and id is valid.
    if (dot == std::string_view::npos || !id) {
        return std::nullopt;
    }
    const std::string hash = hashOf(token.substr(dot + 1));
    Rows row =
        database.query("SELECT player_id, fingerprint FROM sessions WHERE id = ? "
                       "AND ? IN (token_hash, previous_hash) AND (player_id NOT NULL OR opened_at > ?)",
                       *id, hash, now - temporaryLifetime);
    if (!row.next()) {
        return std::nullopt;
    }
    return Session{.id = *id, .playerId = row.integer(), .tokenHash = hash, .fingerprint = row.text()};
}

std::string Sessions::keptReply(const Session& session) {
    Rows row = database.query("SELECT reply FROM sessions WHERE id = ?", session.id);
    row.next();
    return row.text();
}

void Sessions::keep(const Session& session, std::string_view fingerprint, std::string_view reply) {
    database.run("UPDATE sessions SET fingerprint = ?, reply = ? WHERE id = ?", fingerprint, reply,
                 session.id);
}

std::string Sessions::roll(const Session& session, std::time_t now) {
    const std::string secret = newSecret();
    // The token that was given becomes the previous one, even if a newer one had been stored.
    // After a lost reply the client's token thus goes on working, and the one that never arrived
    // does not.
    database.run("UPDATE sessions SET token_hash = ?, previous_hash = ?, used_at = ? WHERE id = ?",
                 hashOf(secret), session.tokenHash, now, session.id);
    return tokenOf(session.id, secret);
}

std::string Sessions::add(int playerId, std::time_t now) {
    const std::string secret = newSecret();
    // nullif stores NULL for player 0, by which the queries above know a temporary session.
    database.run("INSERT INTO sessions (player_id, opened_at, used_at, token_hash) "
                 "VALUES (nullif(?1, 0), ?2, ?2, ?3)",
                 playerId, now, hashOf(secret));
    return tokenOf(database.newId(), secret);
}

} // namespace server
