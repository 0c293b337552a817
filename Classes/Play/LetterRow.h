#pragma once

#include <optional>
#include <string>
#include <vector>

// The row of slots and the letters that stand in it. Knows nothing of sprites or time.
//
// A letter is known by its place in the word that the row was made for, so two letters may look alike. The
// target is the word that hints work towards; it follows the player to any other word of the group.
class LetterRow {
public:
    struct Hint {
        int letter;
        int slot;
        std::optional<int> evicted; // The wrong letter that stood in the slot.
    };

    LetterRow() = default;
    // The words must be anagrams of each other.
    LetterRow(const std::vector<std::string>& group, int target);

    int getSize() const { return static_cast<int>(letters.size()); }
    const std::vector<std::string>& getLetters() const { return letters; }
    // An index into the group.
    int getTarget() const { return target; }
    std::optional<int> slotOf(int letter) const;
    bool isFull() const;
    // The letters that stand in the row, from the last slot to the first.
    std::vector<int> placedFromRight() const;
    // The index of the group's word that the row spells, if any.
    std::optional<int> findWord() const;

    // Returns the slot that took the letter, or nothing when it is in the row already.
    std::optional<int> place(int letter);
    void takeBack(int letter);
    void clear();
    // Every letter goes to the slot of its own index.
    void solve();
    // Puts a right letter into the first slot where the row stops being the beginning of a word. Returns
    // nothing when it spells a whole one.
    std::optional<Hint> hint();

private:
    using Spelling = std::vector<std::string>;

    bool isRight(int slot, const Spelling& word) const;
    int countRightFromLeft(const Spelling& word) const;
    int findLetterFor(int slot) const;

    std::vector<Spelling> words;
    int target = 0;
    Spelling letters;
    std::vector<std::optional<int>> slots;
};
