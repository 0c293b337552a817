#include "rules/Game.h"

namespace server {
namespace {

constexpr int streakLength = 5;
// What a perfect streak adds: the points of so many more words, and skips.
constexpr int streakBonusWords = 5;
constexpr int streakBonusSkips = 2;

} // namespace

bool Game::isPossible() const {
    long long found = 0;
    for (const WordTally& word : words) {
        found += word.guessed;
    }
    return score <= bestScore(letters, found) && aidChange.skips <= found / streakLength * streakBonusSkips &&
           aidChange.hints <= 0 && aidChange.solves <= 0;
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
