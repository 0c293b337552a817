/*
 * Makes secrets and random numbers from OpenSSL's generator, and hashes credentials.
 */
#include "protocol/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace server {
namespace {

std::uint64_t randomBits() {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
        // Throwing keeps the zero above from passing as a random number.
        throw std::runtime_error("the system gives no random numbers");
    }
    return bits;
}

} // namespace

std::string newSecret() {
    // Padded to 16 digits each, so a secret has 32 characters even when a half starts with zeros.
    return fmt::format("{:016x}{:016x}", randomBits(), randomBits());
}

int randomBetween(int least, int most) {
    // For 1 to 6 the remainder is 0 to 5, and least is added. most must not be below least.
    return least + static_cast<int>(randomBits() % (static_cast<std::uint64_t>(most - least) + 1));
}

std::string hashOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace server
