/*
 * Turns the words of a test into tab-separated list files, one for each language code and word
 * length. The constructor sorts entries by length, and write groups anagrams, hands out ids and
 * remembers them for wordId. Ids run on through all the files, so no two rows share one.
 */
#include "support/WordLists.h"

#include "Wire/Names.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <fstream>

namespace support {
namespace {

// An entry without a colon is a word as a whole, since substr takes npos as "to the end".
std::string wordOf(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}

// Counts and sorts code points, not bytes, so Cyrillic words get their true length and anagrams
// share a key.
std::u32string sortedLetters(const std::string& entry) {
    std::u32string letters = utf8::utf8to32(wordOf(entry));
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::vector<std::string> entriesOfLength(const std::vector<std::string>& entries, std::size_t letters) {
    std::vector<std::string> fitting;
    for (const std::string& entry : entries) {
        if (sortedLetters(entry).size() == letters) {
            fitting.push_back(entry);
        }
    }
    if (fitting.empty()) {
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // For 4 letters this gives ABCD, BCDE and so on to WXYZ, 23 words.
        for (std::size_t first = 0; first + letters <= alphabet.size(); ++first) {
            fitting.push_back(alphabet.substr(first, letters) + ": A made-up word.");
        }
    }
    return fitting;
}

} // namespace

WordLists::WordLists(const Words& words) {
    for (const std::string_view code : backend::languageCodes) {
        const std::string language(code);
        const std::vector<std::string> given =
            words.contains(language) ? words.at(language) : Words::mapped_type();
        for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
            write(language, letters, entriesOfLength(given, letters));
        }
    }
}

void WordLists::write(const std::string& language, int letters, const std::vector<std::string>& entries) {
    std::map<std::u32string, std::vector<std::string>> groups;
    for (const std::string& entry : entries) {
        groups[sortedLetters(entry)].push_back(entry);
    }
    std::ofstream file(lists.path / fmt::format("{}-{}.tsv", language, letters));
    for (const auto& group : groups) {
        // A group's id is that of its first word.
        const int anagramId = lastWordId + 1;
        for (const std::string& entry : group.second) {
            const std::string word = wordOf(entry);
            // Skips ": ". Without the min, substr would throw for a bare word, as CAT would ask
            // for position 5 of 3.
            const std::string definition = entry.substr(std::min(word.size() + 2, entry.size()));
            wordIds[word] = ++lastWordId;
            file << fmt::format("{}\t{}\t{}\t1\t{}\n", lastWordId, anagramId, word, definition);
        }
    }
}

} // namespace support
