/*
 * Keeps track of which letter stands in which slot and compares the row with a group of anagrams.
 * A letter is an index into the spelling of the word that the row was built with, so two equal
 * letters stay distinct, while words are compared by text. There are as many slots as letters, and
 * a letter stands in at most one. hint() may change the target to another word of the group, but
 * the letters keep their numbers.
 */
#include "Play/LetterRow.h"

#include "AWS/BackEnd/Word.h"

#include <algorithm>
#include <iterator>
#include <utility>

LetterRow::LetterRow(const std::vector<std::string>& group, int target) : target(target) {
    std::ranges::transform(group, std::back_inserter(words), backend::Word::splitString);
    // Throws if the target is not an index into the group.
    letters = words.at(target);
    slots.resize(letters.size());
}

std::optional<int> LetterRow::slotOf(int letter) const {
    const auto slot = std::ranges::find(slots, std::optional(letter));
    return slot == slots.end() ? std::nullopt : std::optional<int>(slot - slots.begin());
}

bool LetterRow::isFull() const {
    return std::ranges::all_of(slots, &std::optional<int>::has_value);
}

std::vector<int> LetterRow::placedFromRight() const {
    std::vector<int> placed;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (*slot) {
            placed.push_back(**slot);
        }
    }
    return placed;
}

std::optional<int> LetterRow::findWord() const {
    // Equal letters may stand in for each other, because the texts are compared. The index is that
    // of the group given to the constructor.
    const auto word = std::ranges::find_if(
        words, [this](const Spelling& candidate) { return countRightFromLeft(candidate) == getSize(); });
    return word == words.end() ? std::nullopt : std::optional<int>(word - words.begin());
}

std::optional<int> LetterRow::place(int letter) {
    // A letter that is not in the row proves that a slot is free, so the search below always finds
    // one. It takes the leftmost: with slots 0 and 2 filled, the letter goes to slot 1.
    if (slotOf(letter)) {
        return std::nullopt;
    }
    *std::ranges::find(slots, std::optional<int>()) = letter;
    return slotOf(letter);
}

void LetterRow::takeBack(int letter) {
    // Does nothing for a letter that is in no slot, which hint() relies on.
    if (const auto slot = slotOf(letter)) {
        slots[*slot].reset();
    }
}

void LetterRow::clear() {
    std::ranges::fill(slots, std::nullopt);
}

void LetterRow::solve() {
    // Spells the word that the row was built with, even if a hint has changed the target since.
    for (int slot = 0; slot < getSize(); ++slot) {
        slots[slot] = slot;
    }
}

std::optional<LetterRow::Hint> LetterRow::hint() {
    // Moves to the word that the player has got furthest with; on a tie the target stays. For TEA
    // with A and T placed, ATE has 2 right from the left and TEA none, so ATE becomes the target
    // and the hint is E in slot 2.
    for (int index = 0; index < std::ssize(words); ++index) {
        // A word list comes from outside, and may put a word into a group whose letters cannot spell it.
        if (std::ranges::is_permutation(words[index], letters) &&
            countRightFromLeft(words[index]) > countRightFromLeft(words[target])) {
            target = index;
        }
    }
    const int slot = countRightFromLeft(words[target]);
    if (slot == getSize()) {
        return std::nullopt;
    }
    const int letter = findLetterFor(slot);
    // The letter may come from another slot and would otherwise stand in two. Whatever was in the
    // hinted slot is wrong there, and is returned as evicted.
    takeBack(letter);
    return Hint{letter, slot, std::exchange(slots[slot], letter)};
}

bool LetterRow::isRight(int slot, const Spelling& word) const {
    // The order matters: the length and the filled slot are checked before either is read.
    return slot < std::ssize(word) && slots[slot] && letters[*slots[slot]] == word[slot];
}

int LetterRow::countRightFromLeft(const Spelling& word) const {
    int count = 0;
    while (count < getSize() && isRight(count, word)) {
        ++count;
    }
    return count;
}

// A free letter if there is one, or else one that stands in a wrong slot.
int LetterRow::findLetterFor(int slot) const {
    const Spelling& word = words[target];
    int misplaced = 0;
    for (int letter = 0; letter < getSize(); ++letter) {
        if (letters[letter] != word[slot]) {
            continue;
        }
        const auto standsIn = slotOf(letter);
        if (!standsIn) {
            return letter;
        }
        // A letter that is already right must stay. For HELLO with one L right in slot 3 and the
        // other in slot 0, slot 2 gets the one from slot 0.
        if (!isRight(*standsIn, word)) {
            misplaced = letter;
        }
    }
    return misplaced;
}
