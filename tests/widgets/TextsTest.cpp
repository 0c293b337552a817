#include "Widgets/InfoBar.h"
#include "Widgets/TextWrapping.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(CoinsTest, HaveAFullStopBetweenTheThousands) {
    for (const auto& [amount, expected] : {std::pair{0, "0"},
                                           {999, "999"},
                                           {1000, "1.000"},
                                           {123456, "123.456"},
                                           {1234567, "1.234.567"},
                                           {-100, "-100"},
                                           {INT_MIN, "-2.147.483.648"}}) {
        EXPECT_EQ(getFormattedCoins(amount), expected);
    }
}

TEST(DefinitionsTest, AreCutAfterTheLastSingleByteCharacterThatFits) {
    EXPECT_EQ(cutDefinition(repeated("я", 150)), repeated("я", 150));
    EXPECT_EQ(cutDefinition(repeated("a", 301)), repeated("a", 300));
    EXPECT_EQ(cutDefinition(repeated("я", 75) + " " + repeated("я", 100)), repeated("я", 75) + " ");
    EXPECT_EQ(cutDefinition(repeated("я", 151)), "");
}

TEST(DefinitionsTest, AreWrappedAtGapsAndNeverInsideALetter) {
    for (const auto& [text, wrapped] : {
             std::pair{"", ""},
             {"just right", "just right"},
             {"a striped cat of the jungle", "a striped\n cat of the\n jungle"},
             {"red,yellow,green", "red,yellow\n,green"},
             {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrstu\nvwxyz"},
             {"a bcdefghijklmnop", "a\n bcdefghijk\nlmnop"},
             {"aбвгдежзийкл", "aбвгд\nежзий\nкл"},
             {"😀😀😀", "😀😀\n😀"},
         }) {
        EXPECT_EQ(wrapText(text, 10), wrapped);
    }
    const std::string stray(12, '\x80');
    EXPECT_EQ(wrapText(stray, 10), stray.substr(0, 10) + '\n' + stray.substr(10));
}

TEST(NoticesTest, AreWrappedByLettersInEachParagraph) {
    for (const auto& [text, wrapped] : {
             std::pair{"", ""},
             {"short\n\nlines stay", "short\n\nlines stay"},
             {"a striped cat of the jungle\n\nчёрная кошка в тёмной комнате",
              "a striped\ncat of the\njungle\n\nчёрная\nкошка в\nтёмной\nкомнате"},
         }) {
        EXPECT_EQ(wrapParagraphs(text, 10), wrapped);
    }
}

} // namespace
