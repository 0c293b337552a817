#include "rules/Game.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

constexpr int streakLength = 5;
// What a perfect streak adds: the points of so many more words, and skips.
constexpr int streakBonusWords = 5;
constexpr int streakBonusSkips = 2;
// A row is checked a hop's time (0.24 s) after the touch that fills it, or 0.36 s after the hint that
// does, and the clock runs meanwhile. Only a solve fills it with the clock stopped.
constexpr double clockSecondsPerCheck = 0.2;
// The uploaded seconds are rounded, and the last frame may overrun the clock.
constexpr int lateSeconds = 5;

int startingSeconds(int letters) {
    return 30 * letters - 90;
}

// What so many found words add to the clock at most: every word its own, and a perfect streak more.
long long bonusSeconds(int letters, long long wordsFound) {
    return wordsFound * (letters - 2) + wordsFound / streakLength * (2 * letters - 7);
}

// Words checked while the clock ran, found or wrong.
long long clockChecks(int seconds) {
    return static_cast<long long>((seconds + 1) / clockSecondsPerCheck);
}

} // namespace

long long Game::listedFinds() const {
    long long found = 0;
    for (const WordTally& word : words) {
        found += word.guessed;
    }
    return found;
}

long long Game::solved() const {
    return std::clamp(-static_cast<long long>(aidChange.solves), 0LL, static_cast<long long>(stock.solves));
}

long long Game::mostFinds() const {
    return std::min(listedFinds(), clockChecks(seconds) + solved());
}

bool Game::isPossible(long long earlierTallies) const {
    std::set<int> listed;
    long long tallies = 0;
    for (const WordTally& word : words) {
        if (!listed.insert(word.wordId).second) {
            return false;
        }
        tallies += word.guessed + word.missed;
    }
    const long long found = mostFinds();
    const long long skipsWon = found / streakLength * streakBonusSkips;
    if (score > bestScore(letters, found) || aidChange.skips > skipsWon || aidChange.hints > 0 ||
        aidChange.solves > 0 ||
        seconds > startingSeconds(letters) + bonusSeconds(letters, found) + lateSeconds) {
        return false;
    }
    // Every tally of this game is a check, a solve, a skip or the word left at the end.
    const long long skipped = std::min(skipsWon - aidChange.skips, skipsWon + stock.skips);
    const long long ownTallies = clockChecks(seconds) + solved() + skipped + 1;
    return tallies <= ownTallies + earlierTallies;
}

long long bestScore(int letters, long long wordsFound) {
    const int wordPoints = 5 * (letters - 2);
    return wordPoints * (wordsFound + wordsFound / streakLength * streakBonusWords);
}

int stonesForScore(int score) {
    // Ten for each hundred points, where sixty or more count as a hundred.
    return (score + 40) / 100 * 10;
}

} // namespace server
