#pragma once

#include "AWS/BackEnd/User.h"
#include "AWS/BackEnd/Word.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the server's replies are read into. A number that a reply lacks is -1 and a text is empty. Only the
// balances are checked for their range: whoever indexes a table with a value from here checks it first.
namespace backend {

// Numbers of words with 4, 5, 6 and 7 letters.
using CountsByLength = std::array<int, maxLetters - minLetters + 1>;

// For each round of a match, from the player's side: 0 open, 1 won, 2 lost.
using RoundResults = std::array<int, 3>;

struct LeaderboardCell {
    int rank = 0;
    int userId = 0;
    int score = 0;
    std::string regDate;
    std::string nickname;
};

struct LeaderboardPage {
    std::vector<LeaderboardCell> rows;
    int ownScore = -1; // Both are -1 when nobody is logged in.
    int ownRank = -1;
    int rankedPlayers = 0;
};

// Any player's public figures.
struct PlayerStatistics {
    int playerId = 0;
    std::string nickname;
    std::string registrationDate;
    int score = 0;
    int averageScore = 0;
    int bestScore = 0;
    int weekRank = 0;
    int weekRanked = 0;
    int allRank = 0;
    int allRanked = 0;
    CountsByLength guessed{};
};

// The player's own figures for one set of games. A record that could not be read keeps these start values.
struct UserProgress {
    int score = -1;
    int time = -1; // Seconds.
    CountsByLength guessed{-1, -1, -1, -1};
    std::vector<Word> guessedWords;
    std::vector<Word> notGuessedWords;
};

struct GameProgress {
    UserProgress overall;
    UserProgress challenge;
    UserProgress best;
    UserProgress last;
};

// What the achievements measure after any game.
struct GameCounters {
    int maxGuessedWord = 0;
    int guessedPercent = 0;
    int maxGuessedAnagram = 0;
};

struct Opponent {
    int userId = -1; // -1 when nobody was found.
    std::string name;
    std::string avatar;
};

struct RoomDetails {
    int roomId = 0;
    bool isCreator = false;
    int opponentId = -1;
    std::string language;
    int letters = 0;
    int bet = 0;
    int stage = 0;
    RoundResults rounds{};
};

// Where a match stands after a turn was started, played or skipped.
struct TurnResult {
    bool rejected = false;
    int stage = 0;
    std::uint32_t seed = 0;
};

// The answer to a played or skipped round.
struct RoundResult {
    TurnResult turn;
    int bet = 0;
    RoundResults rounds{};
    GameCounters counters;
    int multiplayerWins = 0;
    int rechallengeCount = 0;
    int friendGamesCount = 0;
};

} // namespace backend
