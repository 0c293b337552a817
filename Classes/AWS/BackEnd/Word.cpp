/*
 * Splits words into letters by byte patterns rather than by decoding UTF-8, and writes a word's
 * counters as JSON. Splitting and counting share forEachLetter, so they agree on what a letter is.
 */
#include "AWS/BackEnd/Word.h"

#include "Wire/JsonText.h"

#include <fmt/core.h>

namespace backend {
namespace {

bool isPrintableAscii(char byte) {
    return byte >= ' ' && byte <= '~';
}

// Two other bytes in a row are one letter. One alone is a letter too, except at the very end.
template <typename Visit>
void forEachLetter(std::string_view text, Visit visit) {
    while (!text.empty() && (text.size() > 1 || isPrintableAscii(text[0]))) {
        // The loop's condition guarantees a second byte whenever the first is not ASCII. "é" has
        // two such bytes and is visited once.
        const std::size_t length = isPrintableAscii(text[0]) || isPrintableAscii(text[1]) ? 1 : 2;
        visit(text.substr(0, length));
        text.remove_prefix(length);
    }
}

} // namespace

std::string Word::toStringJSON() const {
    // Doubled braces print as one. quote adds the quotation marks around the text.
    return fmt::format(R"({{"word_id":{}, "anagram_id":{}, "word":{}, "skip":{}, "hint":{}, "solve":{}, )"
                       R"("guessed":{}, "not_guessed":{} }})",
                       wordId, anagramId, quote(text), skip, hint, solve, guessed, notGuessed);
}

std::vector<std::string> Word::splitString(std::string_view text) {
    std::vector<std::string> letters;
    forEachLetter(text, [&](std::string_view letter) { letters.emplace_back(letter); });
    return letters;
}

int Word::getLetters(std::string_view text) {
    int count = 0;
    forEachLetter(text, [&](std::string_view) { ++count; });
    return count;
}

} // namespace backend
