/*
 * Turns a dictionary's text into a clean-cut word list. The constructor parses the text once,
 * getValueFromJsonByPath walks down from "data", and getWordListFromDataJSON copies the complete
 * words out and hands them to orderById. The returned words own their text, so they may outlive
 * the processor.
 */
#include "AWS/BackEnd/JsonProcessor.h"

#include "services/Log.h"

#include <algorithm>

namespace backend {
namespace {

// The stable sort keeps words with one id in the order of the text, and unique then keeps the
// first of each run: ids 5, 3, 5 become 3, 5, 5 and then 3, 5 with the earlier 5.
void orderById(std::vector<Word>& words) {
    const auto lowerId = [](const Word& left, const Word& right) { return left.wordId < right.wordId; };
    const auto sameId = [](const Word& left, const Word& right) { return left.wordId == right.wordId; };
    // Lists come in order, and sorting one would be much of the time that loading takes.
    if (!std::is_sorted(words.begin(), words.end(), lowerId)) {
        std::stable_sort(words.begin(), words.end(), lowerId);
    }
    words.erase(std::unique(words.begin(), words.end(), sameId), words.end());
}

} // namespace

// The document uses its text up, and only a verbose log is worth a copy of a whole dictionary.
JsonProcessor::JsonProcessor(std::string json) : document(engine::isLogVerbose() ? json : std::move(json)) {
    if (document.root().exists()) {
        engine::logDebug("JsonProcessor:: \r\n{}\r\n", json);
    } else {
        engine::logWarning("JsonProcessor::ERROR \r\n{}\r\n", json);
    }
}

JsonValue JsonProcessor::getValueFromJsonByPath(std::string_view path) const {
    JsonValue value = document.root()["data"];
    // Each turn descends by one name and cuts it off the path: "a/b" looks up "a" here and leaves
    // "b" for the return. A path without a slash skips the loop.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        value = value[path.substr(0, slash)];
        path.remove_prefix(slash + 1);
    }
    return value[path];
}

std::vector<Word> JsonProcessor::getWordListFromDataJSON(std::string_view path) const {
    const std::vector<JsonValue> elements = getValueFromJsonByPath(path).elements();
    std::vector<Word> words;
    words.reserve(elements.size());
    for (const JsonValue element : elements) {
        if (!element.isObject()) {
            engine::logWarning("WORDS cell is not object/ bad json");
            break;
        }
        const auto wordId = element["word_id"].asInt();
        const auto anagramId = element["anagram_id"].asInt();
        const auto text = element["word_text"].asText();
        // Tests that the values are present, not what they are: an id of 0 or an empty text still
        // counts as complete.
        if (wordId && anagramId && text) {
            words.push_back({.wordId = *wordId, .anagramId = *anagramId, .text = std::string(*text)});
        }
    }
    orderById(words);
    return words;
}

} // namespace backend
