#include "Widgets/TextWrapping.h"

#include "services/Log.h"

#include <algorithm>
#include <locale>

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
        const std::string paragraph = text.substr(start, end - start);
        const auto count = static_cast<std::size_t>(std::count_if(
            paragraph.begin(), paragraph.end(), [](char byte) { return !continuesLetter(byte); }));
        // As many bytes as the letters take on average: Russian ones have two each, the Latin ones mostly
        // one.
        std::string lines =
            count > letters ? wrapText(paragraph, letters * paragraph.size() / count) : paragraph;
        for (std::size_t space = lines.find("\n "); space != std::string::npos;
             space = lines.find("\n ", space)) {
            lines.erase(space + 1, 1);
        }
        wrapped += lines;
        wrapped += end < text.size() ? "\n" : "";
        start = end + 1;
    }
    return wrapped;
}
