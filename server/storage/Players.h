#pragma once

#include "rules/Balances.h"
#include "rules/RealTime.h"
#include "storage/Database.h"

#include <ctime>
#include <optional>
#include <vector>

namespace server {

// The opponent of a player who finds no other. Nobody can sign in as it.
constexpr int housePlayerId = 1;

// What the game's achievements count of a player's matches, or a change to that.
struct MatchCounts {
    int wins = 0;
    int rechallenges = 0;
    int friendMatches = 0;
};

struct Player {
    int id = 0;
    std::string nickname;
    Balances balances;
    MatchCounts matchCounts;
    bool isBanned = false;
    std::string registrationDate;
};

// The accounts. A search that finds nobody returns 0.
class Players {
public:
    explicit Players(Database& database) : database(database) {}

    std::optional<Player> find(int id);
    int findByService(std::string_view serviceHash);
    int findAnonymous(std::string_view nickname, std::string_view deviceHash);
    // The most recently active of that name.
    int findByNickname(std::string_view nickname, int exceptId);
    bool isNicknameTaken(std::string_view nickname);
    // The most recently active first.
    std::vector<int> activeSince(std::time_t time, int exceptId, int limit);

    // One of the two hashes is empty. Returns the new id.
    int add(std::string_view nickname, std::string_view serviceHash, std::string_view deviceHash,
            std::time_t now);
    void addHouse(std::time_t now);
    // Takes everything of the player along.
    void remove(int id);

    void rename(int id, std::string_view nickname);
    void markActive(int id, std::time_t now);
    // A balance stops at 0.
    void changeBalances(int id, const Balances& change);
    void countMatch(int id, const MatchCounts& change);
    // Spends so much of the real time that the player's uploads may claim. False, with nothing changed, when
    // less is left.
    bool spendRealTime(int id, Milliseconds claim, std::time_t now);
    // False when the player has had that day's.
    bool claimDailyAid(int id, int day);
    // False when every game and round of the player has paid the stone for its lost word's definition.
    bool claimDefinitionStone(int id);
    // False unless it is a game-service account that has taken in no other yet.
    bool claimMerge(int id);
    // The balances of the first take the place of the starting ones of the second.
    void merge(int fromId, int intoId);

private:
    Database& database;
};

} // namespace server
