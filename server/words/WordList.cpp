/*
 * Parses the text of a word list and answers look-ups in it. The constructor splits the text into
 * words, whose text and definition are views into the member lines, and then gathers pointers to
 * the best of them for pickNotable. Both rely on the string and the vector staying as they are.
 * Only the download is made later, at the first call for it.
 */
#include "words/WordList.h"

#include "Wire/Integers.h"
#include "Wire/Names.h"
#include "protocol/Json.h"

#include <algorithm>

namespace server {
namespace {

// In the order of language_enum.
constexpr std::array<std::string_view, backend::languageCodes.size()> noDefinition{
    "Der findes ingen definition af dette ord.",  "Für dieses Wort gibt es keine Definition.",
    "There is no definition for this word.",      "No hay ninguna definición de esta palabra.",
    "Non c'è una definizione per questa parola.", "Il n'y a pas de définition pour ce mot.",
    "Não há definição para esta palavra.",        "Для этого слова нет определения.",
};

// Takes the text up to the next separator off the front.
std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator there is none to skip: for "ab" size plus one is 3, and min makes it 2,
    // as remove_prefix must not go past the end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

int notability(const Word& word) {
    // A definition outweighs being common: 3 for both, 2 for a definition alone, 1 for a common
    // word without one.
    return (word.definition.empty() ? 0 : 2) + (word.isCommon ? 1 : 0);
}

} // namespace

std::optional<Word> Word::parse(std::string_view line) {
    const auto id = backend::parseInteger<int>(takeUntil('\t', line));
    const auto anagramId = backend::parseInteger<int>(takeUntil('\t', line));
    if (!id || !anagramId) {
        return std::nullopt;
    }
    Word word{.id = *id, .anagramId = *anagramId};
    word.text = takeUntil('\t', line);
    word.isCommon = takeUntil('\t', line) == "1";
    word.definition = takeUntil('\n', line);
    return word.text.empty() ? std::nullopt : std::optional(word);
}

WordList::WordList(std::string language, int letters, std::string lines)
    : language(std::move(language)), letters(letters), lines(std::move(lines)) {
    int highest = 0;
    // this-> is needed: the parameter of the same name has been moved from, and the views must
    // point into the member.
    for (std::string_view rest = this->lines; !rest.empty();) {
        if (const std::optional<Word> word = Word::parse(takeUntil('\n', rest))) {
            words.push_back(*word);
            highest = std::max(highest, notability(*word));
        }
    }
    // Done before any pointer is taken, since it may move the words.
    words.shrink_to_fit();
    for (const Word& word : words) {
        if (notability(word) == highest) {
            notableWords.push_back(&word);
        }
    }
}

const Word* WordList::find(int wordId) const {
    // A binary search, which works only while the lines come in ascending order of id.
    const auto found = std::partition_point(words.begin(), words.end(),
                                            [wordId](const Word& word) { return word.id < wordId; });
    return found != words.end() && found->id == wordId ? &*found : nullptr;
}

std::string_view WordList::definitionOf(const Word& word) const {
    const auto index = static_cast<std::size_t>(backend::toLanguageEnum(language));
    return word.definition.empty() ? noDefinition.at(index) : word.definition;
}

const Word& WordList::pickNotable(unsigned draw) const {
    // A list with any word has a notable one, as some word reaches the highest score.
    return *notableWords[draw % notableWords.size()];
}

const std::string& WordList::download(const backend::Cipher& cipher) const {
    // The first caller's cipher makes the text that later calls get as well, and threads that come
    // meanwhile wait for it.
    std::call_once(downloadMade, [&] {
        Json list = Json::array();
        for (const Word& word : words) {
            list.push(Json::object()
                          .set("word_id", word.id)
                          .set("anagram_id", word.anagramId)
                          .set("word_text", word.text));
        }
        downloadJson = Json::object()
                           .set("language", language)
                           .set("letters", letters)
                           .set("words", cipher.encrypt(list.text()))
                           .text();
    });
    return downloadJson;
}

} // namespace server
