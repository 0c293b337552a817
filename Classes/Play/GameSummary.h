#pragma once

#include "AWS/BackEnd/User.h"
#include "AWS/BackEnd/Word.h"

#include <string>
#include <vector>

struct GuessedWord {
    backend::Word word;
    float seconds = 0; // On the countdown, since the word before.
};

// What the play screen hands to the result screen.
struct GameSummary {
    backend::Word lostWord;
    int otherAnagrams = 0;
    int score = 0;
    int aidsInGame = 0;
    std::vector<GuessedWord> guessedWords;
    float duration = 0;
    bool reported = false; // The server has answered everything that the play screen had to tell it.
    std::string uploadKey; // Of the game or round in the outbox.
    bool paid = false;     // The server has acknowledged the game.
    // The server takes it only once it has counted more of the player's real time, and it waits until then.
    bool postponed = false;
};
