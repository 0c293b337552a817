/*
 * Draws the state of a match as three bands across the window: headings, their values, and the
 * marks of the rounds. Every place is a fraction of the window, so the parent should cover it.
 * Each band is added before its cells, and the cells sit in the middle of the columns that the
 * dividers mark off.
 */
#include "Match/MatchSummary.h"

#include "Core/Languages.h"
#include "Match/Avatar.h"
#include "Match/MatchStage.h"
#include "Wire/Stakes.h"

using namespace engine;

namespace {

const char* markOf(int result) {
    switch (result) {
    case roundWon: return "challengeWinned.png";
    case roundLost: return "challengeLoosed.png";
    default: return "challengeWaited.png";
    }
}

} // namespace

OpponentLine::OpponentLine(const std::string& line, float fontSize, const std::string& avatarAddress)
    : label(addLabel(*this, line, {Font::BlackItalic, fontSize, palette::purple},
                     {window(0.3f, 0.74f), anchor::left})) {
    // The line starts at 0.3, so at its widest it ends at 0.97, just short of the window's edge.
    label->setMaxWidth(0.67f * windowWidth());
    addNode<Avatar>(*this, window(0.15f, 0.74f), 230, avatarAddress);
}

void addRoundMarks(Node& parent, const backend::RoundResults& rounds, float y) {
    // The marks stand at 0.583, 0.75 and 0.917, which centres three of them in the right half. A
    // fourth would fall outside the window, at 1.084.
    float x = 0.583f;
    for (const int result : rounds) {
        addPicture(parent, markOf(result), window(x, y))->setScale(0.25f);
        x += 0.167f;
    }
}

void addMatchSummary(Node& parent, const SummaryHeadings& headings, int letters, const std::string& language,
                     const backend::RoundResults& rounds) {
    // The default width suits a column a third of the window wide; the round heading has half the
    // window and passes 0.45.
    const auto addCell = [&parent](const std::string& content, float x, float y, float width = 0.3f) {
        addLabel(parent, content, {Font::Italic, 60, palette::cherry}, window(x, y))
            ->setMaxWidth(width * windowWidth());
    };
    const auto addRow = [&parent](float bottom, float top, std::initializer_list<float> dividers) {
        addBand(parent, bottom, top, palette::light);
        for (const float x : dividers) {
            addPicture(parent, "yellow_pixel.png", window(x, (bottom + top) / 2),
                       {4, 0.07f * windowHeight()});
        }
    };

    addRow(0.57f, 0.65f, {0.33f, 0.67f});
    addCell(headings.letters, 0.17f, 0.61f);
    addCell(headings.bet, 0.5f, 0.61f);
    addCell(headings.language, 0.83f, 0.61f);

    addRow(0.4f, 0.55f, {0.33f, 0.67f});
    addPicture(parent, lengthPicture(letters), window(0.17f, 0.475f));
    // The stake follows from the word length. It shares the middle column with the stones picture,
    // one on each side of 0.5.
    addCell(std::to_string(backend::stakeFor(letters)), 0.42f, 0.475f);
    addPicture(parent, "stones.png", window(0.58f, 0.475f));
    addCell(languageName(convertLanguageToPrefix(language)), 0.83f, 0.475f);

    addRow(0.3f, 0.38f, {0.5f});
    addCell(headings.round, 0.25f, 0.34f, 0.45f);
    addRoundMarks(parent, rounds, 0.34f);
}

std::string lengthPicture(int letters) {
    // A length of 5 gives "5letters.png", so each word length in play needs a picture named this
    // way.
    return std::to_string(letters) + "letters.png";
}
