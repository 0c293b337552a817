#pragma once

#include "AWS/BackEnd/Error.h"
#include "AWS/BackEnd/Json.h"
#include "AWS/BackEnd/Results.h"
#include "AWS/BackEnd/RoomInfo.h"

#include <string>
#include <vector>

namespace backend {

// A reply that has passed its checks, and the readers of its records. It lives only while it is being
// handled.
struct Reply {
    requests_enum request;
    JsonValue data; // What travelled encrypted.
    JsonValue dataPublic;

    // Empty when there is none that could go into a header.
    std::string getToken() const;
    // The player whom a login names, or 0.
    int getPlayerId() const;
    // A number of stones or aids, cut down so that no sum with it overflows.
    int getAmount(std::string_view key) const;
    // Whether the four totals are all there, and none is below 0.
    bool hasBalances() const;
    Balances getBalances() const;
    GameCounters getCounters() const;
    RoundResults getRounds() const;
    TurnResult getTurn() const;
    RoomDetails getRoomDetails() const;
    PlayerStatistics getPlayerStatistics() const;

    // These leave out a malformed row.
    std::vector<User> getUsersFromDataJSON(std::string_view key) const;
    std::vector<RoomInfo> getRoomsInfoFromFataJSON(std::string_view key) const;
    std::vector<Achievement> getAchievementsFromDataJSON() const;
    UserProgress getGameProgressFromDataJSON(leaderboard_mode_enum mode) const;
    // Stops at a malformed row. The first row has the rank after the offset.
    std::vector<LeaderboardCell> getScoresFromDataJSON(int offset) const;
};

// The entries of a reply's "errors" member.
std::vector<Error> readErrors(JsonValue errors);

// False for a text with a line break or another control character, which could add headers of its own.
bool fitsInHeader(std::string_view value);

} // namespace backend
