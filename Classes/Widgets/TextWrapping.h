#pragma once

// Fitting the server's definitions into panels. Lengths are bytes of UTF-8, and no letter is ever split.

#include <string>

// A text of more than 300 bytes is cut after the last single-byte character among them.
std::string cutDefinition(std::string text);

// Starts a new line before the last white space or punctuation that lies within `width` of the line's start.
// A line without any is broken where it is full.
std::string wrapText(std::string text, std::size_t width);
