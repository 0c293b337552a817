/*
 * Checks the plain text functions of the widgets, without a game or a window: numbers with
 * separators, cutting definitions, and two ways of wrapping. Definitions are measured in UTF-8
 * bytes, notices in letters, so the same Cyrillic text breaks at different places. In neither may
 * a letter of several bytes be torn apart.
 */
#include "Widgets/InfoBar.h"
#include "Widgets/TextWrapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// A minus sign is no digit and gets no stop after it, as -100 shows. The positive counterpart of
// INT_MIN does not fit into an int, so the sign cannot simply be flipped first.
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

// The limit is 300 bytes, and "я" takes two. 150 of them fit exactly. In the third case 75 letters
// and the space make 151 bytes, and the cut falls after the space, the last single byte within the
// limit. 151 letters have no such byte, so nothing is left.
TEST(DefinitionsTest, AreCutAfterTheLastSingleByteCharacterThatFits) {
    EXPECT_EQ(cutDefinition(repeated("я", 150)), repeated("я", 150));
    EXPECT_EQ(cutDefinition(repeated("a", 301)), repeated("a", 300));
    EXPECT_EQ(cutDefinition(repeated("я", 75) + " " + repeated("я", 100)), repeated("я", 75) + " ");
    EXPECT_EQ(cutDefinition(repeated("я", 151)), "");
}

// The gap is kept and starts the next line, and a line after the first may hold 11 bytes: " cat of
// the" is one. In the Cyrillic case "aбвгд" has 9 bytes and another letter would make 11, so the
// line ends early.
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
    // These bytes can only continue a letter, and none of them starts one. Looking back for the
    // start of a letter finds nothing, so the cut has to fall at the limit itself.
    const std::string stray(12, '\x80');
    EXPECT_EQ(wrapText(stray, 10), stray.substr(0, 10) + '\n' + stray.substr(10));
}

// Here the space at a break is dropped, and breaks in the text stay, empty lines too. "кошка в"
// has 7 letters but 13 bytes, so a count in bytes would have split it.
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

// The widest notices of each language, as the game puts them together.
TEST(NoticesTest, KeepEachMarkWithTheWordBeforeIt) {
    constexpr std::size_t width = 42;
    for (
        const std::string text : {
            "The file that signs you in on this computer is damaged, and no copy of it could be read. It has "
            "been set aside, and the game now signs you in under a new account.\n\nYour earlier account is "
            "kept on the server. To play with it again, close the game and put this file back from a backup:",
            "Il file che ti fa accedere su questo computer è danneggiato, e non se ne è potuta leggere "
            "nessuna "
            "copia. È stato messo da parte, e ora il gioco ti fa accedere con un nuovo account.\n\nIl tuo "
            "account precedente resta sul server. Per ritrovarlo, chiudi il gioco e rimetti questo file da "
            "un "
            "backup:",
            "Спасибо! У игры для компьютера нет страницы в магазине, где её можно оценить.",
            "Facebook\n\nCe texte est dans le presse-papiers. Ferme ce message, puis colle-le dans ta "
            "publication :\n\nLe mot CHAT a eu raison de moi dans Drubo7, avec un score de 120. Feras-tu "
            "mieux ?",
            "Ce fichier n’est pas un objet JSON : « facebook » manque, ou « twitter » n’a pas encore "
            "d’entrée "
            "(voir docs/hosting.md).",
        }) {
        const std::string wrapped = wrapParagraphs(text, width);
        SCOPED_TRACE(wrapped);
        std::string joined = wrapped;
        // Goes from break to break. The step past each one keeps find from returning the same
        // break again.
        for (std::size_t line = 0; (line = joined.find('\n', line)) != std::string::npos; ++line) {
            // Looks into joined without a copy, so joined must not change before the loop is over.
            const std::string_view next = std::string_view(joined).substr(line + 1);
            const std::size_t letters = std::ranges::count_if(
                next.substr(0, next.find('\n')), [](char byte) { return (byte & 0xC0) != 0x80; });
            EXPECT_LE(letters, width);
            // French has a space before some of these marks, which looks like a place to break but
            // must not be used as one.
            for (const std::string_view mark : {".", ",", ":", "?", "!", "»", " "}) {
                EXPECT_FALSE(next.starts_with(mark)) << "a line starts with " << next.substr(0, 8);
            }
        }
        // Every break is at a space, which goes, or at a line break of the text itself.
        std::string rejoined = text;
        // With breaks turned into spaces on both sides, the texts are equal only if wrapping
        // neither lost nor added a character.
        std::ranges::replace(rejoined, '\n', ' ');
        std::ranges::replace(joined, '\n', ' ');
        EXPECT_EQ(joined, rejoined);
    }
}

// "un mot «" would fit into 10 letters, but the opening mark has to stay with its word and moves
// down with it. A path breaks after a slash: "/home/ann/" fills a line, and ".local/share/" with
// 13 letters needs two. A long word without a slash is cut after 10 letters, counted as letters in
// Cyrillic too.
TEST(NoticesTest, BreakBetweenWordsAndALongerWordAfterASlashOrWhereItIsFull) {
    for (const auto& [text, wrapped] : {
             std::pair{"mon Drubo7, avec un score", "mon\nDrubo7,\navec un\nscore"},
             {"score de 10 !", "score de\n10 !"},
             {"un mot « court » ici", "un mot\n« court »\nici"},
             {"in /home/ann/.local/share/drubo7", "in\n/home/ann/\n.local/\nshare/\ndrubo7"},
             {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrst\nuvwxyz"},
             {"жжжжжжжжжжжж.", "жжжжжжжжжж\nжж."},
         }) {
        EXPECT_EQ(wrapParagraphs(text, 10), wrapped);
    }
}

} // namespace
