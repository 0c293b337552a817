/*
 * Answers requests for the word of the day and for a word by its id, both with text and
 * definition, and for the language and letter count of a dictionary.
 */
#include "actions/Actions.h"
#include "rules/Calendar.h"
#include "words/WordLists.h"

namespace server::actions {
namespace {

Json wordReply(const WordLists::Found& found) {
    return Json::object().set("word", found.word.text).set("definition", found.list.definitionOf(found.word));
}

} // namespace

// The day picks the word: the lookup is given only the language and the date.
Json getRandomWord(Call& call) {
    const std::optional<WordLists::Found> found =
        call.wordLists.wordOfTheDay(call.language(), dayOf(call.now));
    require(found.has_value(), ErrorCode::NoWords, "no words in that language");
    return wordReply(*found);
}

Json getDefinition(Call& call) {
    const std::optional<WordLists::Found> found = call.wordLists.findWord(call.params["word_id"].integer());
    require(found.has_value(), ErrorCode::WrongParams, "no such word");
    return wordReply(*found);
}

// Sends no words, just the two values as the call reads them.
Json getDictionary(Call& call) {
    return Json::object().set("language", call.language()).set("letters", call.letters());
}

} // namespace server::actions
