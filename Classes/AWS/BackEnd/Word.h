#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backend {

// A dictionary word, with what the player has done with it since the last upload.
struct Word {
    int wordId = 0;
    int anagramId = 0; // Words made of the same letters share it.
    std::string text;  // UTF-8.
    int guessed = 0;
    int notGuessed = 0;
    int hint = 0;
    int skip = 0;
    int solve = 0;
    bool played = false;

    bool isGuessed() const { return guessed > 0; }
    bool isNotGuessed() const { return !isGuessed() && notGuessed > 0; }
    int getLetters() const { return getLetters(text); }

    // The object that stands for the word in an upload.
    std::string toStringJSON() const;

    // One text for each letter. The dictionary languages need no letter of more than two bytes.
    static std::vector<std::string> splitString(std::string_view text);
    static int getLetters(std::string_view text);
};

} // namespace backend
