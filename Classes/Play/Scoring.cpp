/*
 * Tallies the running streak and adds each word's reward to the score.
 */
#include "Play/Scoring.h"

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
    // The reset follows the reward, so the fifth word is still judged by its whole streak.
    if (streak.words == streakLength) {
        streak = {};
    }
    return reward;
}

// Six letters pay 20 points and 4 seconds; at a streak's end 80 points with one aid, 60 with more,
// 120 with none.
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
