/*
 * Converts between bytes and Base64 text by passing the bits through a small accumulator, with a
 * reverse table built at compile time for decoding.
 */
#include "Wire/Base64.h"

#include <array>
#include <cstdint>

namespace backend {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t foreign = 0xff;

constexpr auto digitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(foreign);
    for (std::uint8_t value = 0; value < alphabet.size(); ++value) {
        values[static_cast<std::uint8_t>(alphabet[value])] = value;
    }
    return values;
}();

} // namespace

// The text starts out filled with padding, so only the digits are written. The single byte 0x41
// gives QQ==, its last two bits being filled up with zeros.
std::string base64_encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* next = text.data();
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            *next++ = alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    if (bitCount > 0) {
        *next = alphabet[bits << (6 - bitCount) & 63];
    }
    return text;
}

// Stops at the first character outside the alphabet, padding included, and returns what it has so
// far without reporting an error. QQ== reserves 3 bytes and is cut to 1.
std::string base64_decode(std::string_view text) {
    std::string bytes(text.size() * 3 / 4, '\0');
    char* next = bytes.data();
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::uint8_t value = digitValues[static_cast<std::uint8_t>(character)];
        if (value == foreign) {
            break;
        }
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            *next++ = static_cast<char>(bits >> bitCount);
        }
    }
    bytes.resize(next - bytes.data());
    return bytes;
}

} // namespace backend
