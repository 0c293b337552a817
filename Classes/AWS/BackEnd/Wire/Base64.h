#pragma once

#include <string>
#include <string_view>

namespace backend {

// The standard alphabet of RFC 4648, filled with "=", without line breaks.
std::string base64_encode(std::string_view bytes);

// Reads up to the first character that is not in the alphabet and ignores the rest.
std::string base64_decode(std::string_view text);

} // namespace backend
