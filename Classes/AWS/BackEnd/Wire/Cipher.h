#pragma once

#include "Wire/Aes128.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Returns nothing unless the text is 32 hex digits.
std::optional<Key> parseKey(std::string_view hex);

// The key that game and server share: the environment variable DRUBO7_KEY when it is set, otherwise the build
// setting of that name. Returns nothing when that is malformed, which a program should report at its start.
std::optional<Key> sharedKey();

// The text cipher of requests, replies and dictionary files: zero-filled to whole blocks, AES-128 block by
// block, then base64. Any number of threads may use one cipher.
class Cipher {
public:
    explicit Cipher(const Key& key) : aes(key) {}

    // A plain text ends at its first zero byte, in both directions.
    std::string encrypt(std::string_view plain) const;
    // Never fails: a wrong key or a damaged text gives bytes that make no sense to the caller.
    std::string decrypt(std::string_view text) const;

private:
    Aes128 aes;
};

} // namespace backend
