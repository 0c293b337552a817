/*
 * Lays out one page of players as touchable rows and detects when the player reaches either end of
 * it. The checks compare the current view with the one at the previous check, so they have to be
 * called repeatedly.
 */
#include "Progress/RankingList.h"

#include "Progress/PlayerPanel.h"

#include <utility>

using namespace engine;

namespace {

constexpr float footerHeight = 300;
constexpr float pullToPreviousPage = 100;

} // namespace

// A negative total means that it is unknown, and a next page is then assumed. With offset 40, 7
// rows and 47 ranked players, 40 + 7 < 47 is false, so this is the last page and gets the footer.
RankingList::RankingList(const backend::LeaderboardPage& page, int offset,
                         const std::function<void(int userId)>& onRowTouch)
    : ListView({windowWidth(), 0.72f * windowHeight()}), offset(offset),
      hasNextPage(page.rankedPlayers < 0 || offset + std::ssize(page.rows) < page.rankedPlayers) {
    int row = 0;
    for (const backend::LeaderboardCell& player : page.rows) {
        addPlayer(player, row++, [onRowTouch, userId = player.userId] { onRowTouch(userId); });
    }
    if (!hasNextPage) {
        addFooter();
    }
}

// The exchange stands first so that wasAtEnd is updated on every call, even without a next page.
bool RankingList::checkIfAtEnd() {
    const bool atEnd = getBottommostItemInCurrentView() == pageSize - 1;
    return !std::exchange(wasAtEnd, atEnd) && atEnd && hasNextPage;
}

// wasAtStart begins as true, so a new list resting on its first row does not lead straight back.
bool RankingList::checkIfAtStart() {
    const bool atStart = getTopmostItemInCurrentView() == 0;
    const bool cameBack = !std::exchange(wasAtStart, atStart) && atStart;
    // A short last page cannot be scrolled away from its first row, so pulling at that row leads back too.
    const bool pulled = takePullAtTop() > pullToPreviousPage;
    return offset > 0 && (cameBack || pulled);
}

void RankingList::addPlayer(const backend::LeaderboardCell& player, int row, std::function<void()> onTouch) {
    auto* button = addRow<Button>(row % 2 == 0 ? "btn_yellow.png" : "btn_aqua.png", std::move(onTouch));
    const auto addCell = [&](const std::string& content, float x, Vec2 cellAnchor, float width) {
        addLabel(*button, content, {Font::Regular, 40, palette::cherry},
                 {{x * windowWidth(), button->getSize().height / 2}, cellAnchor})
            ->setMaxWidth(width * windowWidth());
    };
    // Ranks count from 1 across pages: row 0 at offset 20 shows 21.
    addCell(std::to_string(offset + row + 1), isTablet() ? 0.0645f : 0.08f, anchor::centre, 0.065f);
    addCell(describePlayer(player.nickname, player.regDate), 0.161f, anchor::left, 0.58f);
    addCell(std::to_string(player.score), 0.875f, anchor::centre, 0.18f);
}

void RankingList::addFooter() {
    auto* footer = addRow<Node>(Size{windowWidth(), footerHeight});
    addPicture(*footer, "cherry_rectangle.png", footer->getSize().centre());
}
