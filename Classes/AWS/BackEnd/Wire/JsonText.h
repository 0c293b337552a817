#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>

namespace backend {

// The text as a JSON string, escaped and in its quotes.
std::string quote(std::string_view text);

// Parses a text from outside, safely for any depth of nesting and any number. The document's strings point
// into the text, which is overwritten. Null when it is not JSON.
std::unique_ptr<rapidjson::Document> parseInPlace(std::string& text);

} // namespace backend
