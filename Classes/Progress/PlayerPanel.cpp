/*
 * Draws one player's statistics in two steps. The constructor puts up the veil, the frame and the
 * close button, so the panel can open before the server answers; initStatisticData later adds the
 * figures, the tabs and the pie chart. Positions are fractions of statisticPanel's size, and the
 * tabs swap what hangs under view.
 */
#include "Progress/PlayerPanel.h"

#include "Core/LanguageManager.h"
#include "Widgets/PieChart.h"

#include <fmt/format.h>

#include <numeric>

using namespace engine;

namespace {

constexpr float lineWidth = 2;
constexpr float wordsTabX = 0.25f;
constexpr float otherTabX = 0.75f;

std::string describeRank(int rank, int rankedPlayers) {
    return fmt::format("{} out of {}", rank, rankedPlayers);
}

} // namespace

// Keeps the first ten characters of the date, so 2020-05-17T08:30 becomes 2020-05-17. A shorter or
// empty date is taken whole, since substr cuts the count to what is there.
std::string describePlayer(const std::string& nickname, const std::string& registrationDate) {
    constexpr std::string_view dayFormat = "YYYY-MM-DD";
    return nickname + text("lsUserSince") + registrationDate.substr(0, dayFormat.size());
}

PlayerPanel::PlayerPanel(Button::Callback onClose) {
    addVeil(*this);
    // Must be set before the calls below, because at() reads its size.
    statisticPanel = addPicture(*this, "panel_leaderboard.png", window(0.5f, 0.5f));
    addButton(*statisticPanel, "btn_ClosePanel.png", at(0.1f, 0.95f), std::move(onClose));
    initStatisticImages();
}

void PlayerPanel::initStatisticImages() {
    auto* drawing = statisticPanel->add<Shape>();
    drawing->addCircle(at(0.2f, 0.88f), 0.05f * statisticPanel->getSize().width, palette::cream);
    for (const float y : {0.8f, 0.55f}) {
        drawing->addLine(at(0.05f, y), at(0.95f, y), lineWidth, palette::cream);
    }
}

// Adds its labels without removing earlier ones, so it is meant to be called once per panel.
void PlayerPanel::initStatisticData(const backend::PlayerStatistics& player, bool weekMode) {
    const float width = statisticPanel->getSize().width;
    // The width limit keeps a long rank inside the circle that initStatisticImages drew at the
    // same point.
    addLabel(*statisticPanel, std::to_string(weekMode ? player.weekRank : player.allRank),
             {Font::Regular, 40, palette::cherry}, at(0.2f, 0.88f))
        ->setMaxWidth(0.09f * width);
    addLabel(*statisticPanel, describePlayer(player.nickname, player.registrationDate),
             {Font::Regular, 40, palette::cream}, {at(0.27f, 0.88f), anchor::left})
        ->setMaxWidth(0.68f * width);

    // The 64-bit start value makes the whole sum run in 64 bits.
    const std::int64_t words = std::accumulate(player.guessed.begin(), player.guessed.end(), std::int64_t{0});
    addRow("lsTotalScore", std::to_string(player.score), 0.75f);
    addRow("lsAvgScore", std::to_string(player.averageScore), 0.7f);
    addRow("lsRecord", std::to_string(player.bestScore), 0.65f);
    addRow("lsTotalGuess", fmt::format("{} words", words), 0.6f);
    addRow("lsRankWeek", describeRank(player.weekRank, player.weekRanked), 0.5f);
    addRow("lsRankOverall", describeRank(player.allRank, player.allRanked), 0.45f);

    // Creates view, which drawStatisticDiagram empties, so it has to come first.
    initStatisticDiagram(player.guessed);
    drawStatisticDiagram(player.guessed);
}

void PlayerPanel::addRow(const char* captionKey, const std::string& value, float y) {
    addLabel(*statisticPanel, text(captionKey), {Font::Regular, 35, palette::cream},
             {at(0.05f, y), anchor::left});
    addLabel(*statisticPanel, value, {Font::Regular, 45, palette::cream}, {at(0.95f, y), anchor::right})
        ->setMaxWidth(0.5f * statisticPanel->getSize().width);
}

void PlayerPanel::initStatisticDiagram(const backend::CountsByLength& guessed) {
    auto* drawing = statisticPanel->add<Shape>();
    drawing->addPolygon({at(0.05f, 0.025f), at(0.05f, 0.4f), at(0.95f, 0.4f), at(0.95f, 0.025f)},
                        palette::cream);
    drawing->addLine(at(0.5f, 0.39f), at(0.5f, 0.35f), lineWidth, palette::cherry);

    constexpr Lettering tab{Font::Regular, 45, palette::cherry};
    // The counts are copied into the callback because the button outlives this call and the
    // reference passed to it.
    addTextButton(*statisticPanel, text("lsWordsTab"), tab, at(wordsTabX, 0.37f),
                  [this, guessed] { drawStatisticDiagram(guessed); });
    addTextButton(*statisticPanel, text("lsOtherTab"), tab, at(otherTabX, 0.37f),
                  [this] { drawOtherStats(); });
    view = statisticPanel->add<Node>();
}

void PlayerPanel::drawStatisticDiagram(const backend::CountsByLength& guessed) {
    switchView(wordsTabX);
    // Sized and raised so that a hand straight above the pie stays below the tabs, and one straight below it
    // inside the frame.
    addNode<PieChart>(*view, at(0.5f, 0.183f), 0.175f * statisticPanel->getSize().width, guessed);
}

void PlayerPanel::drawOtherStats() {
    switchView(otherTabX);
}

// Callers add their content after this call, since it removes everything under view. The line
// reaches 0.15 to either side: from 0.1 to 0.4 for the words tab and from 0.6 to 0.9 for the
// other.
void PlayerPanel::switchView(float tabX) {
    view->removeAllChildren();
    view->add<Shape>()->addLine(at(tabX - 0.15f, 0.35f), at(tabX + 0.15f, 0.35f), lineWidth, palette::cherry);
}
