/*
 * Checks the layers beneath a message body one by one: Base64, AES on a single block, the cipher
 * that joins both over text of any length, and the tables between enums and their wire names.
 * Published vectors pin the first two, round trips and sizes the cipher.
 */
#include "Wire/Base64.h"
#include "Wire/Cipher.h"
#include "Wire/Names.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace backend {
namespace {

// A block has the same form as a key.
Key block(std::string_view hex) {
    // value() throws when the text is no key, so a mistyped vector fails its test.
    return parseKey(hex).value();
}

TEST(Base64Test, MatchesTheVectorsOfRfc4648) {
    // The last vector splits into the 6-bit values 62, 63, 63, 62, which covers both "+" and "/".
    const std::pair<std::string, std::string> vectors[]{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xfe", "+//+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Base64Test, DecodingStopsAtTheFirstForeignCharacter) {
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64_decode("Zg==Zm9v"), "f");
    // A lone fifth character holds 6 bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
    EXPECT_EQ(base64_decode("Zm9vYmE\xc3"), "fooba");
}

TEST(Aes128Test, MatchesTheVectorsOfFips197) {
    const std::array<const char*, 3> vectors[]{
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
    };
    for (const auto& [key, plain, encrypted] : vectors) {
        const Aes128 aes(block(key));
        Key output;
        aes.AES128_ECB_encrypt(block(plain).data(), output.data());
        EXPECT_EQ(output, block(encrypted));
        // Input and output are the same buffer here, so decryption has to work in place.
        aes.AES128_ECB_decrypt(output.data(), output.data());
        EXPECT_EQ(output, block(plain));
    }
}

TEST(CipherTest, FillsToWholeBlocksAndDropsTheFillAgain) {
    const Cipher cipher(block("000102030405060708090a0b0c0d0e0f"));
    // One byte fills a 16-byte block, which is 24 Base64 characters; 17 bytes need two blocks and
    // 44. Exactly 16 bytes get no extra block.
    for (const auto& [length, encryptedLength] : {std::pair{0u, 0u}, {1u, 24u}, {16u, 24u}, {17u, 44u}}) {
        const std::string plain(length, '\xe9');
        EXPECT_EQ(cipher.encrypt(plain).size(), encryptedLength);
        EXPECT_EQ(cipher.decrypt(cipher.encrypt(plain)), plain);
    }
    // 40 characters decode to 30 bytes: one whole block, which is decrypted, and 14 bytes that are
    // dropped.
    EXPECT_EQ(cipher.decrypt(cipher.encrypt("sixteen letters, and more").substr(0, 40)), "sixteen letters,");
}

TEST(CipherTest, TheEnvironmentOverridesTheBuildsKey) {
    setenv("DRUBO7_KEY", "000102030405060708090A0B0C0D0E0F", 1);
    EXPECT_EQ(sharedKey(), (Key{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // Too short, a digit that is not hexadecimal, and a sign that a number parser might accept.
    for (const char* malformed :
         {"0001", "000102030405060708090a0b0c0d0e0g", "-00102030405060708090a0b0c0d0e0f"}) {
        setenv("DRUBO7_KEY", malformed, 1);
        EXPECT_FALSE(sharedKey()) << malformed;
    }
    // The variable belongs to the whole process, so it must not outlast this test.
    unsetenv("DRUBO7_KEY");
    EXPECT_TRUE(sharedKey());
}

TEST(NamesTest, WhatHasNoNameFallsBack) {
    EXPECT_EQ(toRequestsEnum("send_game"), requests_enum::SendGame);
    EXPECT_EQ(toRequestsEnum(""), requests_enum::Unknown);
    EXPECT_EQ(toLanguageEnum("ru"), language_enum::Ru);
    EXPECT_EQ(toLanguageEnum("EN"), language_enum::None);
    EXPECT_EQ(languageToString(language_enum::None), "uncknown language code");
    EXPECT_EQ(achievementToString(achievements_enum::Rate), "rate");
    // An enumerator without a wire name still gives a text.
    EXPECT_EQ(achievementToString(achievements_enum::ExplorerThird), "unknown");
}

} // namespace
} // namespace backend
