#include "rules/Game.h"

#include "Wire/PlayTimes.h"
#include "Wire/Scoring.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

namespace playTimes = backend::playTimes;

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
    const backend::Earned most = backend::mostEarned(letters, mostFinds());
    return score <= most.points && aidChange.skips <= most.skips && aidChange.hints <= 0 &&
           aidChange.solves <= 0 && seconds <= backend::startingSeconds(letters) + most.seconds + lateSeconds;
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

long long findsForScore(int letters, int score) {
    // Every word scores at least what one scores alone, so no more words than that are needed.
    long long fewest = 0;
    long long most = score / backend::mostEarned(letters, 1).points + 1;
    while (fewest < most) {
        const long long middle = (fewest + most) / 2;
        if (backend::mostEarned(letters, middle).points >= score) {
            most = middle;
        } else {
            fewest = middle + 1;
        }
    }
    return fewest;
}

} // namespace server
