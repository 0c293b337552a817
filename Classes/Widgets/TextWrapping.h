#pragma once

// Fitting the server's definitions and longer messages into panels. Lengths are bytes of UTF-8 unless they
// are said to be letters, and no letter is ever split.

#include <string>

// A text of more than 300 bytes is cut after the last single-byte character among them.
std::string cutDefinition(std::string text);

// Starts a new line before the last white space or punctuation that lies within `width` of the line's start.
// A line without any is broken where it is full.
std::string wrapText(std::string text, std::size_t width);

// Breaks each line that has more than so many letters between words, so that a mark stays with the word that
// it belongs to and no line starts with a space. A word longer than a line is broken after a slash or a
// hyphen, or else where the line is full.
std::string wrapParagraphs(const std::string& text, std::size_t letters);
