#pragma once

#include "rules/Game.h"
#include "storage/Database.h"

#include <ctime>

namespace server {

// The games that were played, and what they add up to for one player in one language.
class Games {
public:
    struct Totals {
        int score = 0;
        int averageScore = 0;
        int bestScore = 0;
    };

    // One of the sets of games that the statistics tab shows.
    struct Summary {
        int score = 0;
        int seconds = 0;
        std::vector<WordTally> words;
    };

    // What a player has found of one word list.
    struct Finds {
        int words = 0;
        int mostOfOneWord = 0;
        int mostAnagramsOfOneWord = 0; // The word itself is none of them.
    };

    // What a player's games show at their best, for the achievements.
    struct Records {
        int longestSeconds = 0;
        int mostFinds = 0;
    };

    struct ListFinds {
        std::string language;
        int letters = 0;
        Finds finds;
    };

    explicit Games(Database& database) : database(database) {}

    // Returns the game's id.
    std::int64_t add(int playerId, const Game& game, std::time_t now);
    void merge(int fromId, int intoId);

    Totals totals(int playerId, std::string_view language);
    Finds finds(int playerId, std::string_view language, int letters);
    std::vector<ListFinds> findsOfEveryList(int playerId);
    Records records(int playerId);

    // The finds that the player's latest uploads with any listed, the newest first.
    std::vector<int> latestFinds(int playerId, int count);
    Summary allGames(int playerId, std::string_view language, bool roundsOnly);
    Summary bestGame(int playerId, std::string_view language);
    Summary lastGame(int playerId, std::string_view language);

private:
    Summary oneGame(Rows found);

    Database& database;
};

} // namespace server
