/*
 * Tests the row of letters and the scoring on their own, without a screen. The row's tests build a
 * state with arranged(), read it back as text with "_" for the gaps, and check the effect of a
 * hint, first on chosen examples and then on every row that two groups of anagrams allow. The
 * scoring tests feed words, aids and wrong moves into a Scoring and compare its rewards with a
 * table and with the upper bound from mostEarned().
 */
#include "AWS/BackEnd/Word.h"
#include "Play/LetterRow.h"
#include "Wire/Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using backend::Reward;
using backend::Scoring;
using Group = std::vector<std::string>;
using Texts = std::vector<std::string>;

// An empty slot reads "_".
Texts slotsOf(const LetterRow& row) {
    Texts slots(row.getSize(), "_");
    for (int letter = 0; letter < row.getSize(); ++letter) {
        // A letter that is not in the row has no slot, so its place keeps the "_".
        if (const auto slot = row.slotOf(letter)) {
            slots[*slot] = row.getLetters()[letter];
        }
    }
    return slots;
}

std::string read(const LetterRow& row) {
    const Texts slots = slotsOf(row);
    return std::accumulate(slots.begin(), slots.end(), std::string());
}

// Fills the row in this order of letters, and empties the slots whose bits are set.
LetterRow arranged(LetterRow row, const std::vector<int>& order, unsigned emptySlots) {
    // Each letter goes into the first gap, so after this loop order[slot] is the letter in that
    // slot. The second loop relies on it.
    for (const int letter : order) {
        row.place(letter);
    }
    for (int slot = 0; slot < row.getSize(); ++slot) {
        // Bit 0 stands for the leftmost slot, so 0b1100 empties the last two of four.
        if (emptySlots >> slot & 1) {
            row.takeBack(order[slot]);
        }
    }
    return row;
}

TEST(LetterRowTest, ALetterTakesTheFirstGapAndOnlyOnce) {
    // P, O, T and S are placed and the slots 1 and 3 emptied, which leaves P_T_. Letter 3 is the
    // P, still in the row and so refused, while the S takes the gap at 1.
    LetterRow row = arranged({{"STOP"}, 0}, {3, 2, 1, 0}, 0b1010);
    EXPECT_EQ(row.place(3), std::nullopt);
    EXPECT_EQ(row.place(0), 1);
    EXPECT_EQ(read(row), "PST_");
    EXPECT_EQ(row.placedFromRight(), (std::vector{1, 0, 3}));
}

TEST(LetterRowTest, AHintKeepsAsMuchOfTheRowAsBeginsAWord) {
    // The numbers in order are letters of the group's first word, so in STOP the 3 is P. The
    // target says which word of the group the row is heading for after the hint.
    const struct {
        Group group;
        std::vector<int> order;
        unsigned emptySlots;
        std::string before, after;
        int target;
    } cases[] = {
        {{"STOP", "POTS"}, {0, 1, 2, 3}, 0b1100, "ST__", "STO_", 0},
        {{"STOP", "POTS"}, {3, 0, 1, 2}, 0b1110, "P___", "PO__", 1},
        // POTS has its O there too, but does not begin with S.
        {{"STOP", "POTS"}, {0, 2, 1, 3}, 0b1100, "SO__", "ST__", 0},
        {{"STOP", "POTS", "POST"}, {3, 2, 0, 1}, 0b1000, "POS_", "POST", 2},
        {{"STOP"}, {1, 0, 2, 3}, 0b1100, "TS__", "S___", 0},
        // The second O has taken the first one's slot.
        {{"BOOK"}, {0, 2, 1, 3}, 0b1100, "BO__", "BOO_", 0},
        {{"BOOK"}, {0, 3, 1, 2}, 0b0010, "B_OO", "BOO_", 0},
        {{"КРОТ", "КОРТ"}, {0, 2, 1, 3}, 0b1100, "КО__", "КОР_", 1},
        // A faulty list: these letters cannot spell SPIN.
        {{"STOP", "SPIN"}, {0, 3, 1, 2}, 0b1100, "SP__", "ST__", 0},
    };
    for (const auto& example : cases) {
        LetterRow row = arranged({example.group, 0}, example.order, example.emptySlots);
        // Checks the example itself first, so that a mistake in its order or bits is not taken for
        // a wrong hint.
        ASSERT_EQ(read(row), example.before);
        row.hint();
        EXPECT_EQ(read(row), example.after) << example.before;
        EXPECT_EQ(row.getTarget(), example.target) << example.before;
    }
}

void expectHintsToFinish(LetterRow row, const Group& group) {
    SCOPED_TRACE(read(row));
    for (int lastSlot = -1; !row.findWord();) {
        const Texts before = slotsOf(row);
        const auto hint = row.hint();
        // Each hint must land further right than the one before, so there can be no more hints
        // than slots and the loop must end. Starting from -1 allows the first to fill slot 0.
        ASSERT_TRUE(hint && hint->slot > lastSlot);
        lastSlot = hint->slot;
        const Texts after = slotsOf(row);
        const Texts target = backend::Word::splitString(group[row.getTarget()]);
        for (int slot = 0; slot < row.getSize(); ++slot) {
            // Up to the hinted slot everything must now be right. Beyond it, a letter that was
            // already right must not have moved.
            if (slot <= hint->slot || before[slot] == target[slot]) {
                ASSERT_EQ(after[slot], target[slot]);
            }
        }
    }
    // Once the row spells a word there is nothing left to hint at.
    EXPECT_FALSE(row.hint());
}

TEST(LetterRowTest, HintsFinishAWordFromEveryRowAndNeverMoveARightLetter) {
    for (const Group& group : {Group{"STOP", "POTS", "POST", "SPOT"}, Group{"КАБАН", "БАНКА"}}) {
        const LetterRow empty(group, 1);
        std::vector<int> order(empty.getSize());
        // The order has to start sorted, because the search for the next one reports the end when
        // it wraps round to the sorted order.
        std::iota(order.begin(), order.end(), 0);
        do {
            // Each number is one choice of gaps, from none to all. Four letters give 24 orders
            // times 16 choices, 384 rows, and five give 120 * 32 = 3840.
            for (unsigned emptySlots = 0; emptySlots < 1u << order.size() && !HasFailure(); ++emptySlots) {
                expectHintsToFinish(arranged(empty, order, emptySlots), group);
            }
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST(ScoringTest, TheFifthWordPaysByHowTheStreakWent) {
    using enum Reward::Kind;
    // A reward lists its kind, points, seconds and skips. The fifth word pays six plain words
    // without aids, four after one aid and three after two. A wrong move leaves the points alone
    // but costs a skip and the extra seconds.
    const struct {
        int letters, aids, wrongMoves;
        Reward word, fifth;
    } cases[] = {
        {4, 0, 0, {Word, 10, 2}, {PerfectStreak, 60, 3, 2}},
        {7, 0, 0, {Word, 25, 5}, {PerfectStreak, 150, 12, 2}},
        {5, 0, 1, {Word, 15, 3}, {Streak, 90, 3, 1}},
        {6, 1, 3, {Word, 20, 4}, {Streak, 80, 4, 0}},
        {7, 2, 0, {Word, 25, 5}, {Streak, 75, 5, 0}},
    };
    for (const auto& example : cases) {
        Scoring scoring(example.letters);
        for (int aid = 0; aid < example.aids; ++aid) {
            scoring.countAid();
        }
        for (int move = 0; move < example.wrongMoves; ++move) {
            scoring.countWrongMove();
        }
        for (int word = 1; word < 5; ++word) {
            EXPECT_EQ(scoring.countWord(), example.word);
        }
        EXPECT_EQ(scoring.countWord(), example.fifth);
        // In the first example 4 * 10 + 60 = 100.
        EXPECT_EQ(scoring.getScore(), 4 * example.word.points + example.fifth.points);
    }
}

// The server refuses a game that claims more than perfect streaks pay, so no other way of playing may pay
// more.
TEST(ScoringTest, NoWayOfPlayingEarnsMoreThanPerfectStreaks) {
    // The aids and wrong moves before the first word of each streak.
    const std::pair<int, int> streaks[] = {{0, 0}, {0, 1}, {1, 0}, {2, 3}};
    for (int letters = 4; letters <= 7; ++letters) {
        for (const auto& [aids, wrongMoves] : streaks) {
            Scoring scoring(letters);
            backend::Earned earned;
            // Twelve words make two whole streaks and the start of a third, so the bound is also
            // checked between streaks.
            for (int words = 1; words <= 12; ++words) {
                // True at the words 1, 6 and 11, the first of each streak. The counts have to be
                // given anew each time to spoil every streak.
                if (words % 5 == 1) {
                    for (int aid = 0; aid < aids; ++aid) {
                        scoring.countAid();
                    }
                    for (int move = 0; move < wrongMoves; ++move) {
                        scoring.countWrongMove();
                    }
                }
                const Reward reward = scoring.countWord();
                earned.points += reward.points;
                earned.seconds += reward.seconds;
                earned.skips += reward.skips;
                const backend::Earned most = backend::mostEarned(letters, words);
                SCOPED_TRACE(testing::Message() << letters << " letters, " << words << " words, " << aids
                                                << " aids, " << wrongMoves << " wrong moves");
                ASSERT_EQ(scoring.getScore(), earned.points);
                const bool perfect = aids == 0 && wrongMoves == 0;
                for (const auto& [claim, bound] : {std::pair{earned.points, most.points},
                                                   {earned.seconds, most.seconds},
                                                   {earned.skips, most.skips}}) {
                    // Perfect play must reach the bound exactly, which shows that the bound is no
                    // higher than needed. Other play may only stay at or below it.
                    EXPECT_TRUE(perfect ? claim == bound : claim <= bound) << claim << " against " << bound;
                }
            }
        }
    }
}

TEST(ScoringTest, SixtyPointsOverAHundredEarnTenMoreStones) {
    // Each step is tried at the last score before it and the first one on it: 59 earns nothing and
    // 60 earns 10, 159 still earns 10 and 160 earns 20.
    for (const auto& [score, stones] : {std::pair{0, 0}, {59, 0}, {60, 10}, {159, 10}, {160, 20}}) {
        EXPECT_EQ(backend::stonesFor(score), stones) << score;
    }
}

} // namespace
