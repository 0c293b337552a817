#pragma once

#include "AWS/BackEnd/Word.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// The words of one language and length while they are being played: the current word, the two ways of
// choosing the next, and the marks that the next upload collects.
class D7Dictionary {
public:
    static constexpr int noWord = -1;

    // The text is {"data":{"words":[...]}}. Words of another length are left out. Starts on a random word.
    D7Dictionary(std::string json, int letters, std::string language);

    int getLetters() const { return letters; }
    const std::string& getLanguage() const { return language; }
    int getWordlistLength() const { return static_cast<int>(words.size()); }
    bool isEmpty() const { return words.empty(); }

    // Counts in the order of the ids. noWord outside the list.
    int getWordIdByOffset(int offset) const;
    // Null when there is no such word.
    const Word* getWordByWordId(int wordId) const;
    // The current word's group, itself included, by ascending id. Empty when no word is current.
    std::vector<Word> getAnagrams() const;

    // For single games: any word, played or not. Returns the new current word's id.
    int nextWordRandom();
    // For matches: the same seed, list and marks give the same words on every device. Only words that are not
    // marked played are chosen; when none is left, the current word stays.
    void setSeed(std::uint32_t seed);
    int nextWordBySeed();
    void selectWordById(int wordId) { currentWordId = wordId; }

    // Marks on the current word.
    void setPlayed();
    void addLosing() { count(&Word::notGuessed); }
    void addGuessed() { count(&Word::guessed); }
    void addSkip() { count(&Word::skip); }
    void addHint() { count(&Word::hint); }
    void addSolve() { count(&Word::solve); }

    // The words played, guessed or lost since the last call, as the inside of a JSON array. Clears their
    // marks.
    std::string popPlayedWordsJson();

private:
    Word* currentWord();
    void count(int Word::*counter);
    std::uint32_t customRand();

    std::string language;
    int letters;
    std::vector<Word> words; // By ascending id.
    int currentWordId = noWord;
    std::uint32_t seedCounter = 0;
    std::uint32_t seedState = 0;
};

} // namespace backend
