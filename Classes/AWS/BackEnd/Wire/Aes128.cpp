/*
 * Encrypts and decrypts single 16-byte blocks with AES-128. The tables are computed at compile
 * time: multiply() gives the field arithmetic, makeBox() the substitution, and makeDirection()
 * joins it with the column mixing. The constructor expands the key into one schedule for each
 * direction, and transform() runs the rounds for both. The schedules do not change after that, so
 * one object can serve any number of blocks.
 */
#include "Wire/Aes128.h"

#include <bit>

namespace backend {
namespace {

// A column of the state is one word, with its top row in the highest byte.
using Column = std::uint32_t;
using Box = std::array<std::uint8_t, 256>;

constexpr int rounds = 10;

// The product in GF(2^8).
constexpr std::uint8_t multiply(std::uint8_t left, std::uint8_t right) {
    // Adds up left times each set bit of right, doubling left at every step. When a doubling
    // pushes out the top bit, 0x1b brings the value back into the field: 0x80 times 2 gives 0x1b.
    std::uint8_t product = 0;
    for (; right != 0; right >>= 1) {
        product ^= (right & 1) ? left : 0;
        left = static_cast<std::uint8_t>(left << 1 ^ ((left & 0x80) ? 0x1b : 0));
    }
    return product;
}

// Walks through all 255 nonzero values as powers of 3, while the inverse moves by the inverse of
// 3, so their product stays 1 and no inverse has to be searched for. Zero is not reached and gets
// its entry from the initializer. For value 1 the rotations combine to 0x1f, and with 0x63 the
// entry is 0x7c.
constexpr Box makeBox() {
    constexpr std::uint8_t generator = 3;
    constexpr std::uint8_t inverseOfGenerator = 0xf6;
    constexpr std::uint8_t affineConstant = 0x63;
    Box box{affineConstant};
    std::uint8_t value = 1;
    std::uint8_t inverse = 1;
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ affineConstant;
        value = multiply(value, generator);
        inverse = multiply(inverse, inverseOfGenerator);
    } while (value != 1);
    return box;
}

// Works because the box is a permutation, so every entry is written exactly once.
constexpr Box invert(const Box& box) {
    Box inverse{};
    for (std::size_t value = 0; value < box.size(); ++value) {
        inverse[box[value]] = static_cast<std::uint8_t>(value);
    }
    return inverse;
}

// Encryption and decryption differ only in these.
struct Direction {
    Box box;
    std::array<Column, 256> mixed; // What a byte in the top row adds to its column, substituted and mixed.
    int shift;                     // Row r is taken from r * shift columns further right.
};

// The first factor ends up in the highest byte, which is the top row. Forwards, byte 0 is
// substituted by 0x63 and gives 0xc66363a5.
constexpr Direction makeDirection(const Box& box, std::array<std::uint8_t, 4> factors, int shift) {
    Direction direction{box, {}, shift};
    for (std::size_t value = 0; value < box.size(); ++value) {
        for (const std::uint8_t factor : factors) {
            direction.mixed[value] = direction.mixed[value] << 8 | multiply(box[value], factor);
        }
    }
    return direction;
}

constexpr Direction forwards = makeDirection(makeBox(), {2, 1, 1, 3}, 1);
// Three columns to the right is one to the left, modulo 4, which undoes the forward shift.
constexpr Direction backwards = makeDirection(invert(forwards.box), {14, 9, 13, 11}, 3);

constexpr std::uint8_t byteAt(Column column, int row) {
    return static_cast<std::uint8_t>(column >> (24 - 8 * row));
}

Column loadColumn(const std::uint8_t* bytes) {
    return Column{bytes[0]} << 24 | Column{bytes[1]} << 16 | Column{bytes[2]} << 8 | bytes[3];
}

Column substitute(Column column) {
    Column result = 0;
    for (int row = 0; row < 4; ++row) {
        result = result << 8 | forwards.box[byteAt(column, row)];
    }
    return result;
}

// Each argument supplies one row.
inline Column mix(const Direction& direction, Column first, Column second, Column third, Column fourth) {
    const auto& mixed = direction.mixed;
    return mixed[byteAt(first, 0)] ^ std::rotr(mixed[byteAt(second, 1)], 8) ^
           std::rotr(mixed[byteAt(third, 2)], 16) ^ std::rotr(mixed[byteAt(fourth, 3)], 24);
}

// The whole input is loaded into the state before any output is written, which is what lets both
// be the same block.
template <const Direction& direction>
void transform(const Aes128::RoundKeys& keys, const std::uint8_t* input, std::uint8_t* output) {
    std::array<Column, 4> state;
    for (int column = 0; column < 4; ++column) {
        state[column] = loadColumn(input + 4 * column) ^ keys[column];
    }
    const auto shifted = [&](int column, int row) { return state[(column + row * direction.shift) % 4]; };
    for (int round = 1; round < rounds; ++round) {
        const auto next = [&](int column) {
            return keys[4 * round + column] ^
                   mix(direction, state[column], shifted(column, 1), shifted(column, 2), shifted(column, 3));
        };
        // All four columns are computed from the old state before it is replaced.
        state = {next(0), next(1), next(2), next(3)};
    }
    // The last round has no column mixing, so it uses the plain box and not the mixed table.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            *output++ =
                direction.box[byteAt(shifted(column, row), row)] ^ byteAt(keys[4 * rounds + column], row);
        }
    }
}

} // namespace

Aes128::Aes128(const Key& key) {
    for (int column = 0; column < 4; ++column) {
        encryptionKeys[column] = loadColumn(&key[4 * column]);
    }
    std::uint8_t roundConstant = 1;
    for (std::size_t index = 4; index < encryptionKeys.size(); ++index) {
        Column column = encryptionKeys[index - 1];
        if (index % 4 == 0) {
            column = substitute(std::rotl(column, 8)) ^ Column { roundConstant } << 24;
            // A field multiplication and not a shift, since the ninth constant goes past 0x80 and
            // becomes 0x1b.
            roundConstant = multiply(roundConstant, 2);
        }
        encryptionKeys[index] = encryptionKeys[index - 4] ^ column;
    }

    // The standard's equivalent inverse cipher: the keys in reverse order, the inner ones unmixed. The table
    // also undoes a substitution, so one is applied first.
    for (int round = 0; round <= rounds; ++round) {
        for (int column = 0; column < 4; ++column) {
            const Column plain = encryptionKeys[4 * (rounds - round) + column];
            const Column boxed = substitute(plain);
            // The first and last keys are added outside the mixed rounds, so they stay as they
            // are.
            const bool isInner = round != 0 && round != rounds;
            decryptionKeys[4 * round + column] = isInner ? mix(backwards, boxed, boxed, boxed, boxed) : plain;
        }
    }
}

void Aes128::AES128_ECB_encrypt(const std::uint8_t* input, std::uint8_t* output) const {
    transform<forwards>(encryptionKeys, input, output);
}

void Aes128::AES128_ECB_decrypt(const std::uint8_t* input, std::uint8_t* output) const {
    transform<backwards>(decryptionKeys, input, output);
}

} // namespace backend
