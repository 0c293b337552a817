#pragma once

#include "storage/Database.h"

namespace server {

// A player's account on a social network, "fb" or "tw".
struct Link {
    std::string network;
    std::int64_t socialId = 0;
    std::string email;
    std::string avatar; // The address of a picture.
};

// The links by which players find each other. A search that finds nothing returns 0 or the empty text.
class Links {
public:
    explicit Links(Database& database) : database(database) {}

    int owner(std::string_view network, std::int64_t socialId);
    // Whoever set the address first, of those who have it now.
    int findByEmail(std::string_view email, int exceptId);
    std::int64_t socialId(int playerId, std::string_view network);
    std::string email(int playerId);
    std::string avatar(int playerId);

    // Replaces the player's link to that network. Another address counts as set now.
    void set(int playerId, const Link& link);
    void merge(int fromId, int intoId);

private:
    Database& database;
};

} // namespace server
