#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace backend {

using Key = std::array<std::uint8_t, 16>;

// The block cipher of FIPS-197 under one key. It is driven by tables, because a whole word list is decrypted
// between two frames. That is not constant-time, which costs nothing here: every copy of the game has the
// key.
class Aes128 {
public:
    static constexpr std::size_t blockSize = 16;

    explicit Aes128(const Key& key);

    // One block each. Input and output may be the same.
    void AES128_ECB_encrypt(const std::uint8_t* input, std::uint8_t* output) const;
    void AES128_ECB_decrypt(const std::uint8_t* input, std::uint8_t* output) const;

    // Four columns for each of the 11 round keys.
    using RoundKeys = std::array<std::uint32_t, 44>;

private:
    RoundKeys encryptionKeys;
    RoundKeys decryptionKeys;
};

} // namespace backend
