#pragma once

#include "AWS/BackEnd/Json.h"
#include "AWS/BackEnd/Word.h"

#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Reads the word list out of a dictionary's text. It looks values up by "/"-separated paths below the
// top-level member "data"; in a text that is not JSON it finds nothing.
class JsonProcessor {
public:
    explicit JsonProcessor(std::string json);

    JsonValue getValueFromJsonByPath(std::string_view path) const;

    // By ascending id; of two words with one id the first stays. An incomplete word is left out, and anything
    // but an object ends the list.
    std::vector<Word> getWordListFromDataJSON(std::string_view path) const;

private:
    JsonDocument document;
};

} // namespace backend
