#pragma once

#include "storage/Database.h"

#include <vector>

namespace server {

// The summed scores of one language in one period. Equal scores rank by who registered first.
class Ranking {
public:
    // Any other period is a week.
    static constexpr int allTime = 0;

    struct Entry {
        int playerId = 0;
        int score = 0;
    };

    // Both 0 for a player without a game.
    struct Place {
        int rank = 0;
        int score = 0;
    };

    Ranking(Database& database, std::string_view language, int period)
        : database(database), language(language), period(period) {}

    void addScore(int playerId, int score);
    int size();
    Place placeOf(int playerId);
    std::vector<Entry> page(int offset, int count);

    // In every language and period.
    static void merge(Database& database, int fromId, int intoId);

private:
    Database& database;
    std::string language;
    int period;
};

} // namespace server
