#pragma once

// What the set-up screen and the screen between rounds both show of a match.

#include "AWS/BackEnd/Results.h"
#include "Widgets/Layout.h"

// The opponent's avatar with a line about them beside it. It covers the window, so it needs no placing.
class OpponentLine : public engine::Layer {
public:
    OpponentLine(const std::string& line, float fontSize, const std::string& avatarAddress);

    void setText(const std::string& line) { label->setText(line); }

private:
    engine::Label* label;
};

// The three marks for won, lost and open rounds, at the fraction `y` of the window's height.
void addRoundMarks(engine::Node& parent, const backend::RoundResults& rounds, float y);

struct SummaryHeadings {
    std::string letters;
    std::string bet;
    std::string language;
    std::string round;
};

// The table of the word length, the stake, the language and the rounds.
void addMatchSummary(engine::Node& parent, const SummaryHeadings& headings, int letters,
                     const std::string& language, const backend::RoundResults& rounds);

std::string lengthPicture(int letters);
