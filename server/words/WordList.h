#pragma once

#include "Wire/Cipher.h"

#include <mutex>
#include <optional>
#include <vector>

namespace server {

// A line of a word list's file: these five fields with tabs between them.
struct Word {
    static std::optional<Word> parse(std::string_view line);

    int id = 0;
    int anagramId = 0;
    std::string_view text;
    bool isCommon = false;
    std::string_view definition; // May be empty.
};

// The words of one language and length, in the order of their ids. It never changes, so any thread may use
// it.
class WordList {
public:
    WordList(std::string language, int letters, std::string lines);

    const Word* find(int wordId) const;
    int size() const { return static_cast<int>(words.size()); }
    // The word's definition, or a sentence which says that there is none.
    std::string_view definitionOf(const Word& word) const;
    // A common word with a definition, as far as the list has one.
    const Word& pickNotable(unsigned draw) const;
    // The public data of the reply that carries this list to a player.
    const std::string& download(const backend::Cipher& cipher) const;

private:
    const std::string language;
    const int letters;
    const std::string lines;
    std::vector<Word> words;
    std::vector<const Word*> notableWords;
    mutable std::once_flag downloadMade;
    mutable std::string downloadJson;
};

} // namespace server
