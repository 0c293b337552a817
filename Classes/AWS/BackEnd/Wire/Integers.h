#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace backend {

// Nothing unless the whole text is a decimal number that fits the type.
template <typename Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    Integer number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace backend
