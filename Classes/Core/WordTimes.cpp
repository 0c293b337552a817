/*
 * Keeps the latest find times whose sum fits into the window, and the highest count they reached.
 */
#include "Core/WordTimes.h"

#include "Core/StoredKeys.h"
#include "services/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace {

constexpr float windowSeconds = 45;

} // namespace

WordTimes::WordTimes(engine::KeyValueStore& store) : store(store) {
    std::istringstream kept(store.getString(key::wordTimes));
    // Reading stops at the first value that is no number or out of range.
    for (float seconds = 0; kept >> seconds && seconds >= 0 && seconds <= windowSeconds;) {
        times.push_back(seconds);
    }
}

void WordTimes::addGuessedWordsTime(float seconds) {
    times.push_back(seconds);
    // After 20 and 15, a find of 12 makes 47, so the 20 goes and two finds remain.
    while (std::accumulate(times.begin(), times.end(), 0.0f) > windowSeconds) {
        times.pop_front();
    }
    best = std::max(best, static_cast<int>(times.size()));
}

// Not at each find, which would write the file in the middle of play.
void WordTimes::discardGuessedWordsIn45Seconds() {
    best = 0;
    store.setString(key::wordTimes, fmt::format("{}", fmt::join(times, " ")));
}
