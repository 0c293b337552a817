/*
 * Counts words, aids and wrong moves in the running streak and turns them into rewards. mostEarned
 * plays a flawless streak through the same class, so its bound follows any change to the rules
 * here.
 */
#include "Wire/Scoring.h"

namespace backend {
namespace {

constexpr int streakLength = 5;

} // namespace

void Scoring::countAid() {
    ++streak.aids;
    ++aidsInGame;
}

Reward Scoring::countWord() {
    ++streak.words;
    const Reward reward = rewardFor(streak);
    score += reward.points;
    // The reward had to be worked out first, as it depends on the counts cleared here. aidsInGame
    // keeps counting.
    if (streak.words == streakLength) {
        streak = {};
    }
    return reward;
}

// Aids weigh more than wrong moves. With 5 letters a word pays 15 points, and a fifth word pays 90
// without aids, 60 after one and 45 after more.
Reward Scoring::rewardFor(const Streak& run) const {
    const int seconds = wordLength - 2;
    const int points = 5 * (wordLength - 2);
    if (run.words < streakLength) {
        return {.kind = Reward::Kind::Word, .points = points, .seconds = seconds};
    }
    if (run.aids > 0) {
        return {.kind = Reward::Kind::Streak, .points = (run.aids == 1 ? 4 : 3) * points, .seconds = seconds};
    }
    if (run.wrongMoves > 0) {
        return {.kind = Reward::Kind::Streak, .points = 6 * points, .seconds = seconds, .skips = 1};
    }
    return {
        .kind = Reward::Kind::PerfectStreak, .points = 6 * points, .seconds = 3 * wordLength - 9, .skips = 2};
}

Earned mostEarned(int letters, long long wordsFound) {
    const auto add = [](Earned& sum, const Reward& reward) {
        sum.points += reward.points;
        sum.seconds += reward.seconds;
        sum.skips += reward.skips;
    };
    // A perfect streak played word by word: all of it for each whole streak, and its start for the rest.
    Earned streak;
    Earned rest;
    Scoring perfect(letters);
    for (int word = 0; word < streakLength; ++word) {
        const Reward reward = perfect.countWord();
        add(streak, reward);
        // For 12 words of 5 letters, two whole streaks of 150 points and two single words of 15
        // make 330.
        if (word < wordsFound % streakLength) {
            add(rest, reward);
        }
    }
    const long long streaks = wordsFound / streakLength;
    return {.points = streaks * streak.points + rest.points,
            .seconds = streaks * streak.seconds + rest.seconds,
            .skips = streaks * streak.skips + rest.skips};
}

} // namespace backend
