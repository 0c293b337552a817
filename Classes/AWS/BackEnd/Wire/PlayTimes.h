#pragma once

namespace backend {

// How long the play screen takes, in real seconds, for what happens while its clock stands still. The play
// screen runs its timeline by these values, and the server works out from them the least real time that an
// uploaded game took, so that the two cannot disagree.
namespace playTimes {

// Between the letters of a staggered animation.
constexpr float letterStep = 0.12f;
// A letter changes its place half-way through its hop, while it is invisible.
constexpr float hopSeconds = 2 * letterStep;
// From the screen's start until the first word's letters begin to pop in.
constexpr float beforeFirstWord = 0.6f;
// The fingers of the count-in, then the hand of the word length, until the clock starts.
constexpr float countIn = 1.9f;
// After the last letter of a word has popped in, until the clock runs again.
constexpr float afterPopIn = 0.6f;
// A found word: the clock runs on for a moment, the word stays, then flies off, then the letters shrink.
constexpr float foundWordClockRuns = 0.01f;
constexpr float foundWordStays = 0.5f;
constexpr float foundWordFlies = 0.7f;
constexpr float lettersShrink = hopSeconds;
// From the curtain's start until the result screen replaces the game.
constexpr float curtain = 1.7f;

// The clock stands still from each of these until the next word has popped in, for words of so many letters.
double foundWordStops(int letters);
double wrongWordStops(int letters);
double skipStops(int letters);
// What every game takes before its clock starts: the first word's letters and the count-in.
double beforeClock(int letters);
// And besides its clock: that, and the curtain.
double startAndEnd(int letters);

} // namespace playTimes
} // namespace backend
