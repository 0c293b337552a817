#pragma once

#include "support/Driver.h"

// Plays the running game with a driver's eyes and hands, as a player who knows the dictionary would. Each
// function first waits until the play screen takes input, and fails the test if it never does.
namespace support {

// Also waits for the play screen to open and to count down.
void waitForTurn(Driver& game);

// The letters on the circle, in no particular order, and those in the row, from left to right.
std::vector<Driver::Shown> freeLetters(Driver& game);
std::string rowText(Driver& game);
// The dictionary's words that the letters on the screen spell.
std::vector<std::string> solutions(Driver& game);

// Taps the letters, or passes over them in one swipe. Both return once the last has arrived and a full row
// has been judged.
void spell(Driver& game, const std::string& letters);
void swipe(Driver& game, const std::string& letters);
// Spells a solution for each of the next words, and returns what it spelt.
std::vector<std::string> findWords(Driver& game, int count);

// Confirms quitting, and returns when the result screen shows.
void quitGame(Driver& game);

} // namespace support
