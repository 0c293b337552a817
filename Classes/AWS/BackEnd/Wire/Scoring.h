#pragma once

namespace backend {

// What a found word pays.
struct Reward {
    enum class Kind { Word, Streak, PerfectStreak };

    Kind kind = Kind::Word;
    int points = 0;
    int seconds = 0;
    int skips = 0;

    friend bool operator==(const Reward&, const Reward&) = default;
};

// Keeps the score of one game. Every fifth word ends a streak, which pays the more, the fewer aids and wrong
// moves it took. The play screen scores by it, and the server bounds an uploaded game by what it pays at
// best, so that no honest game is refused.
class Scoring {
public:
    explicit Scoring(int wordLength) : wordLength(wordLength) {}

    int getScore() const { return score; }
    int getAidsInGame() const { return aidsInGame; }

    void countAid();
    // A letter taken back, a reset or a wrong word.
    void countWrongMove() { ++streak.wrongMoves; }
    Reward countWord();

private:
    struct Streak {
        int words = 0;
        int aids = 0;
        int wrongMoves = 0;
    };

    Reward rewardFor(const Streak& run) const;

    int wordLength;
    int score = 0;
    int aidsInGame = 0;
    Streak streak;
};

// The most that so many found words pay together. Perfect streaks pay the most of each.
struct Earned {
    long long points = 0;
    long long seconds = 0;
    long long skips = 0;
};
Earned mostEarned(int letters, long long wordsFound);

// The seconds on the clock when a game starts, to which every found word adds its own.
constexpr int startingSeconds(int letters) {
    return 30 * letters - 90;
}

// Ten stones for every hundred points, where sixty left over count as a hundred.
constexpr int stonesFor(int score) {
    return (score + 40) / 100 * 10;
}

} // namespace backend
