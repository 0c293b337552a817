#pragma once

#include "rules/Balances.h"

#include <string>
#include <vector>

namespace server {

// How often a word was found and how often it was not.
struct WordTally {
    int wordId = 0;
    int anagramId = 0;
    int guessed = 0;
    int missed = 0;
};

// A single game or a round of a match, as uploaded.
struct Game {
    std::string language;
    int letters = 0;
    int score = 0;
    int seconds = 0;
    Balances aidChange;
    std::vector<WordTally> words;
    bool isRound = false;

    // Whether the words can have earned the score and the aids. Only upper limits apply, because the list
    // also holds the words of earlier games that were played offline.
    bool isPossible() const;
};

// The most that so many found words can score.
long long bestScore(int letters, long long wordsFound);
// What a single game pays.
int stonesForScore(int score);

} // namespace server
