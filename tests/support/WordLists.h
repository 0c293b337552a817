#pragma once

#include "support/TemporaryFolder.h"

#include <map>
#include <string>
#include <vector>

namespace support {

// Word lists as the server reads them, in a folder of their own, made of the words that a test gives.
class WordLists {
public:
    // By language code. Each is "WORD" or "WORD: its definition", in upper case.
    using Words = std::map<std::string, std::vector<std::string>>;

    // The words are sorted into lists and anagram groups. A list that gets none holds a few made-up words.
    explicit WordLists(const Words& words);

    const std::filesystem::path& folder() const { return lists.path; }
    // The id of a word that was given.
    int wordId(const std::string& word) const { return wordIds.at(word); }

private:
    void write(const std::string& language, int letters, const std::vector<std::string>& entries);

    TemporaryFolder lists;
    std::map<std::string, int> wordIds;
    int lastWordId = 0;
};

} // namespace support
