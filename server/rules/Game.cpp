#include "rules/Game.h"

#include "Wire/PlayTimes.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

namespace playTimes = backend::playTimes;

constexpr int streakLength = 5;
// What a perfect streak adds: the points of so many more words, and skips.
constexpr int streakBonusWords = 5;
constexpr int streakBonusSkips = 2;
// A row is checked a hop's time (0.24 s) after the touch that fills it, or 0.36 s after the hint that
// does, and the clock runs meanwhile. Only a solve fills it with the clock stopped.
constexpr double clockSecondsPerCheck = 0.2;
// The uploaded seconds are rounded, and the last frame may overrun the clock.
constexpr int lateSeconds = 5;
// An uploaded second may be half a second of the clock less.
constexpr Milliseconds roundedUp = 500;

Milliseconds millisecondsOf(double seconds) {
    return static_cast<Milliseconds>(seconds * 1000);
}

int wordPoints(int letters) {
    return 5 * (letters - 2);
}

int startingSeconds(int letters) {
    return 30 * letters - 90;
}

// What so many found words add to the clock at most: every word its own, and a perfect streak more.
long long bonusSeconds(int letters, long long wordsFound) {
    return wordsFound * (letters - 2) + wordsFound / streakLength * (2 * letters - 7);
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
    return std::min(listedFinds(), mostChecksIn(seconds) + solved());
}

bool Game::isPossible() const {
    std::set<int> listed;
    for (const WordTally& word : words) {
        if (!listed.insert(word.wordId).second) {
            return false;
        }
    }
    const long long found = mostFinds();
    const long long skipsWon = found / streakLength * streakBonusSkips;
    return score <= bestScore(letters, found) && aidChange.skips <= skipsWon && aidChange.hints <= 0 &&
           aidChange.solves <= 0 &&
           seconds <= startingSeconds(letters) + bonusSeconds(letters, found) + lateSeconds;
}

Milliseconds Game::leastRealTime() const {
    // A skipped turn plays nothing. A single game, however few words it lists, has its count-in and curtain.
    if (isRound && words.empty()) {
        return 0;
    }
    long long lost = 0;
    for (const WordTally& word : words) {
        lost += word.missed;
    }
    // The word on the screen at the end is lost with the clock running. Any other loss is a skip or a wrong
    // word.
    const double lossStops = std::min(playTimes::skipStops(letters), playTimes::wrongWordStops(letters));
    return leastRealTimeOf(listedFinds()) + std::max(0LL, lost - 1) * millisecondsOf(lossStops);
}

Milliseconds Game::leastRealTimeOfItsOwn() const {
    return words.empty() ? 0 : leastRealTimeOf(findsForScore(letters, score));
}

Milliseconds Game::leastRealTimeOf(long long finds) const {
    // A row is checked a hop's time after the touch that fills it, with the clock running, unless a solve
    // filled it. The uploaded seconds are rounded.
    const Milliseconds clock = std::max<Milliseconds>(
        {0, seconds * 1000LL - roundedUp, (finds - solved()) * millisecondsOf(playTimes::hopSeconds)});
    // A round's clock is read when its result shows, so after a second quit it may have run on through the
    // curtain.
    const double edges = isRound ? playTimes::beforeClock(letters) : playTimes::startAndEnd(letters);
    return clock + millisecondsOf(edges) + finds * millisecondsOf(playTimes::foundWordStops(letters));
}

long long mostChecksIn(int seconds) {
    return static_cast<long long>((seconds + 1) / clockSecondsPerCheck);
}

long long bestScore(int letters, long long wordsFound) {
    return wordPoints(letters) * (wordsFound + wordsFound / streakLength * streakBonusWords);
}

long long findsForScore(int letters, int score) {
    // Every word scores at least its points, so no more words than that are needed.
    long long fewest = 0;
    long long most = score / wordPoints(letters) + 1;
    while (fewest < most) {
        const long long middle = (fewest + most) / 2;
        if (bestScore(letters, middle) >= score) {
            most = middle;
        } else {
            fewest = middle + 1;
        }
    }
    return fewest;
}

int stonesForScore(int score) {
    // Ten for each hundred points, where sixty or more count as a hundred.
    return (score + 40) / 100 * 10;
}

} // namespace server
