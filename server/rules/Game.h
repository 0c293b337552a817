#pragma once

#include "rules/Balances.h"
#include "rules/RealTime.h"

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

// A single game or a round of a match, as uploaded. The word list holds every word that the device played
// since its last upload, so it may also hold the words of earlier games that were played offline. The
// score, the seconds and the aids are this game's alone.
struct Game {
    std::string language;
    int letters = 0;
    int score = 0;
    int seconds = 0;
    Balances aidChange;
    // The aids that the player had before it. Another device may have spent some of them already, so a
    // game may use more, but none uses more than it and its streaks won.
    Balances stock;
    std::vector<WordTally> words;
    bool isRound = false;

    // The words found, in all the games that the list holds.
    long long listedFinds() const;
    // The most words that this game itself can have found in its seconds.
    long long mostFinds() const;
    // The words that its solves found.
    long long solved() const;

    // Whether a player can have played it, however long it took.
    bool isPossible() const;

    // The least real time in which all that it lists can have been played: its own clock, count-in and
    // curtain, and the stopped clock of every find and loss in the list, the earlier games' too.
    Milliseconds leastRealTime() const;
    // The least real time of this game alone: its clock, count-in and curtain, and the finds that its score
    // needs.
    Milliseconds leastRealTimeOfItsOwn() const;

private:
    // Its running clock, what every game takes besides, and the stopped clock of so many finds.
    Milliseconds leastRealTimeOf(long long finds) const;
};

// The most words that can be checked in so many seconds of the clock.
long long mostChecksIn(int seconds);
// The fewest found words that make the score.
long long findsForScore(int letters, int score);

} // namespace server
