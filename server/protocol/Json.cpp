#include "protocol/Json.h"

#include <fmt/core.h>

namespace server {

std::string Json::encode(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\' || static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            quoted += character;
        }
    }
    quoted += '"';
    return quoted;
}

Json& Json::append(std::string_view element) {
    const char closingBracket = written.back();
    written.pop_back();
    if (written.size() > 1) {
        written += ',';
    }
    written += element;
    written += closingBracket;
    return *this;
}

} // namespace server
