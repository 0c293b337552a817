#include "Core/WordTimes.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float windowSeconds = 45;

} // namespace

void WordTimes::addGuessedWordsTime(float seconds) {
    times.push_back(seconds);
    while (std::accumulate(times.begin(), times.end(), 0.0f) > windowSeconds) {
        times.pop_front();
    }
    best = std::max(best, static_cast<int>(times.size()));
}
