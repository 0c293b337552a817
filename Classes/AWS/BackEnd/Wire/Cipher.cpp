/*
 * Converts text to and from its encrypted form in one string that is overwritten block by block,
 * and reads the key from hex. The length must be a whole number of blocks before either loop
 * starts, so encrypt rounds it up and decrypt rounds it down.
 */
#include "Wire/Cipher.h"

#include "Wire/Base64.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace backend {
namespace {

constexpr std::size_t blockSize = Aes128::blockSize;

std::uint8_t* blockAt(std::string& bytes, std::size_t offset) {
    return reinterpret_cast<std::uint8_t*>(bytes.data() + offset);
}

} // namespace

std::optional<Key> parseKey(std::string_view hex) {
    Key key;
    if (hex.size() != 2 * key.size()) {
        return std::nullopt;
    }
    const char* digits = hex.data();
    for (std::uint8_t& byte : key) {
        // Both digits must be consumed: "5g" stops after one and is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        digits += 2;
    }
    return key;
}

std::optional<Key> sharedKey() {
    const char* chosen = std::getenv("DRUBO7_KEY");
    return parseKey(chosen && *chosen ? chosen : DRUBO7_KEY);
}

std::string Cipher::encrypt(std::string_view plain) const {
    std::string bytes(plain.substr(0, plain.find('\0')));
    // Rounds up: 17 bytes become 32, 16 stay 16, and an empty text stays empty.
    bytes.resize((bytes.size() + blockSize - 1) / blockSize * blockSize);
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockSize) {
        aes.AES128_ECB_encrypt(blockAt(bytes, offset), blockAt(bytes, offset));
    }
    return base64_encode(bytes);
}

std::string Cipher::decrypt(std::string_view text) const {
    std::string bytes = base64_decode(text);
    bytes.resize(bytes.size() / blockSize * blockSize);
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockSize) {
        aes.AES128_ECB_decrypt(blockAt(bytes, offset), blockAt(bytes, offset));
    }
    // Cuts off the zero fill. Without a zero byte find gives npos, and min keeps the whole length.
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    return bytes;
}

} // namespace backend
