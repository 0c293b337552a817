#include "Widgets/TextWrapping.h"

#include "services/Log.h"

#include <algorithm>
#include <array>
#include <locale>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t longestDefinition = 300;

bool isSingleByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

bool continuesLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isBreak(char byte) {
    return std::isspace(byte, std::locale::classic()) || std::ispunct(byte, std::locale::classic());
}

// The last place after `start` and not after `end` whose byte passes the test, or else `start`.
template <typename Test>
std::size_t findLast(const std::string& text, std::size_t start, std::size_t end, Test passes) {
    while (end > start && !passes(text[end])) {
        --end;
    }
    return end;
}

// Where the next line starts, for a line from `start` that is full at `end`.
std::size_t findLineBreak(const std::string& text, std::size_t start, std::size_t end) {
    if (const std::size_t gap = findLast(text, start, end, isBreak); gap > start) {
        return gap;
    }
    const std::size_t letter = findLast(text, start, end, [](char byte) { return !continuesLetter(byte); });
    return letter > start ? letter : end;
}

// Marks that belong to the word after them, and marks that belong to the word before them even across a
// space, as in French "score ?" and « name ».
constexpr std::array<std::string_view, 8> openingMarks{"(", "[", "{", "«", "¿", "¡", "“", "„"};
constexpr std::array<std::string_view, 16> closingMarks{".", ",", ";", ":", "!", "?", ")", "]",
                                                        "}", "%", "»", "…", "’", "”", "—", "–"};

std::vector<std::string_view> splitLetters(std::string_view text) {
    std::vector<std::string_view> letters;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && continuesLetter(text[end])) {
            ++end;
        }
        letters.push_back(text.substr(start, end - start));
        start = end;
    }
    return letters;
}

template <std::size_t count>
bool isAmong(const std::array<std::string_view, count>& marks, std::string_view letter) {
    return std::ranges::find(marks, letter) != marks.end();
}

struct LineBreak {
    std::size_t end;
    std::size_t next;
};

// A line ends at a space between two words, and the space goes. A word longer than the line, such as a path,
// is broken after a slash or a hyphen, or else where the line is full.
LineBreak findNoticeBreak(const std::vector<std::string_view>& letters, std::size_t start, std::size_t full) {
    for (std::size_t space = full; space > start; --space) {
        if (letters[space] == " " && !isAmong(openingMarks, letters[space - 1]) &&
            (space + 1 == letters.size() || !isAmong(closingMarks, letters[space + 1]))) {
            return {space, space + 1};
        }
    }
    for (std::size_t after = full; after > start + 1; --after) {
        if ((letters[after - 1] == "/" || letters[after - 1] == "-") && letters[after] != " ") {
            return {after, after};
        }
    }
    return {full, full};
}

std::string wrapNotice(std::string_view paragraph, std::size_t width) {
    const std::vector<std::string_view> letters = splitLetters(paragraph);
    std::string lines;
    std::size_t start = 0;
    const auto add = [&](std::size_t end) {
        for (std::size_t i = start; i < end; ++i) {
            lines += letters[i];
        }
    };
    while (letters.size() - start > width) {
        const LineBreak lineBreak = findNoticeBreak(letters, start, start + width);
        add(lineBreak.end);
        lines += '\n';
        start = lineBreak.next;
    }
    add(letters.size());
    return lines;
}

} // namespace

std::string cutDefinition(std::string text) {
    if (text.size() <= longestDefinition) {
        return text;
    }
    text.resize(longestDefinition);
    while (!text.empty() && !isSingleByte(text.back())) {
        engine::logDebug("drubo7: {} symbol ascii: {}", text.size() - 1,
                         int{static_cast<signed char>(text.back())});
        text.pop_back();
    }
    return text;
}

std::string wrapText(std::string text, std::size_t width) {
    std::size_t start = 0;
    // The character that a later line starts with does not count towards its width.
    for (std::size_t end = width; end < text.size(); end = start + 1 + width) {
        const std::size_t lineBreak = findLineBreak(text, start, end);
        text.insert(lineBreak, 1, '\n');
        start = lineBreak + 1;
    }
    return text;
}

std::string wrapParagraphs(const std::string& text, std::size_t letters) {
    std::string wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrapped += wrapNotice(std::string_view(text).substr(start, end - start), letters);
        wrapped += end < text.size() ? "\n" : "";
        start = end + 1;
    }
    return wrapped;
}
