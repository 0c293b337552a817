/*
 * Turns one record of counts, time and score into display strings, with negative numbers taken as
 * zero.
 */
#include "Progress/GameFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace {

// For example, 150 seconds over 60 words leave 30 * 60 / 60 = 30 sixtieths and give 2"30, while 30
// seconds over 60 words give just 30.
std::string formatTimePerWord(std::int64_t seconds, std::int64_t words) {
    if (words == 0) {
        return "0";
    }
    const std::int64_t sixtieths = seconds % words * 60 / words;
    return seconds >= words ? fmt::format("{}\"{}", seconds / words, sixtieths) : std::to_string(sixtieths);
}

} // namespace

GameFigures::GameFigures(const backend::UserProgress& record) {
    std::ranges::transform(record.guessed, guessed.begin(), [](int count) { return std::max(count, 0); });
    const std::int64_t wordCount = std::accumulate(guessed.begin(), guessed.end(), std::int64_t{0});
    const int seconds = std::max(record.time, 0);
    score = std::to_string(std::max(record.score, 0));
    words = std::to_string(wordCount);
    time = fmt::format("{}\"", seconds);
    timePerWord = formatTimePerWord(seconds, wordCount);
}
