#pragma once

#include "storage/Database.h"

#include <ctime>
#include <optional>

namespace server {

// One chain of tokens: a sign-in on one device, or a temporary token. It remembers its last request, so that
// a resend gets the same reply.
struct Session {
    std::int64_t id = 0;
    int playerId = 0; // 0 for a temporary token.
    std::string tokenHash;
    std::string fingerprint;
};

// A token is its session's id, a dot and a secret, of which only the hash is stored.
class Sessions {
public:
    explicit Sessions(Database& database) : database(database) {}

    // Both return the first token.
    std::string openTemporary(std::time_t now);
    std::string open(int playerId, std::time_t now);

    // Takes the session's newest token or the one before it. The hash is that of the one given.
    std::optional<Session> find(std::string_view token, std::time_t now);
    std::string keptReply(const Session& session);
    void keep(const Session& session, std::string_view fingerprint, std::string_view reply);
    // Returns a new token. The one that found the session becomes the one before it.
    std::string roll(const Session& session, std::time_t now);

private:
    std::string add(int playerId, std::time_t now);

    Database& database;
};

} // namespace server
