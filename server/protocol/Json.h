#pragma once

#include "Wire/JsonText.h"

#include <concepts>
#include <string>
#include <string_view>

namespace server {

// The text of a JSON object or array, written as it grows.
class Json {
public:
    // Carries on with a text that this class has written.
    explicit Json(std::string text) : written(std::move(text)) {}
    static Json object() { return Json("{}"); }
    static Json array() { return Json("[]"); }

    template <typename Value>
    Json& set(std::string_view name, const Value& value) {
        return append(encode(name) + ':' + encode(value));
    }

    template <typename Value>
    Json& push(const Value& value) {
        return append(encode(value));
    }

    const std::string& text() const { return written; }

private:
    // A flag becomes 0 or 1, as the game expects.
    static std::string encode(std::integral auto number) { return std::to_string(number); }
    static std::string encode(std::string_view text) { return backend::quote(text); }
    static const std::string& encode(const Json& json) { return json.written; }

    Json& append(std::string_view element);

    std::string written;
};

} // namespace server
