#pragma once

// Fitting the server's definitions and longer messages into panels. Lengths are bytes of UTF-8 unless they
// are said to be letters, and no letter is ever split.

#include <string>

// A text of more than 300 bytes is cut after the last single-byte character among them.
std::string cutDefinition(std::string text);

// Starts a new line before the last white space or punctuation that lies within `width` of the line's start.
// A line without any is broken where it is full.
std::string wrapText(std::string text, std::size_t width);

// Breaks each line that has more than so many letters, as wrapText() does, and starts no line with a space.
std::string wrapParagraphs(const std::string& text, std::size_t letters);
