#pragma once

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
// moves it took.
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

// Ten stones for every hundred points, where sixty left over count as a hundred.
constexpr int stonesFor(int score) {
    return (score + 40) / 100 * 10;
}
