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
    // Of those who bear the name in any case, the first to take it in that very case, or else the first to
    // take it at all.
    int findByNickname(std::string_view nickname, int exceptId);
    bool isNicknameTaken(std::string_view nickname);
    // The most recently active first.
    std::vector<int> activeSince(std::time_t time, int exceptId, int limit);

    // One of the two hashes is empty. Returns the new id.
    int add(std::string_view nickname, std::string_view serviceHash, std::string_view deviceHash,
            std::time_t now, std::time_t realTime);
    void addHouse(std::time_t now);
    // Takes everything of the player along.
    void remove(int id);

    // A name that changes only in case is still the one that the player took.
    void rename(int id, std::string_view nickname, std::time_t now);
    void markActive(int id, std::time_t now);
    // A balance stops at 0.
    void changeBalances(int id, const Balances& change);
    void countMatch(int id, const MatchCounts& change);
    // Spends so much of the real time that the player's uploads may claim, at that moment of the server's
    // time line. False, with nothing changed, when less is left.
    bool spendRealTime(int id, Milliseconds claim, std::time_t realTime);
    // False when the player has had that day's.
    bool claimDailyAid(int id, int day);
    // False when every game and round of the player has paid the stone for its lost word's definition.
    bool claimDefinitionStone(int id);
    // False unless it is a game-service account that has taken in no other yet.
    bool claimMerge(int id);
    // The house has been drawn as the player's opponent.
    void offerHouse(int id);
    // False unless the house has been drawn for the player since their last match with it.
    bool claimHouseOffer(int id);
    // The balances of the first take the place of the starting ones of the second, which keeps the larger of
    // the two allowances of real time.
    void merge(int fromId, int intoId, std::time_t realTime);

private:
    std::optional<Allowance> allowance(int id, std::time_t realTime);
    void setAllowance(int id, const Allowance& allowance);

    Database& database;
};

} // namespace server
