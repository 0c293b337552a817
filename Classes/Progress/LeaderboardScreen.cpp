/*
 * Shows the ranking one page at a time and opens a player's statistics over it. A tap on a tab or
 * a scroll to the page's edge goes through requestPage, which notes the wish in wantedPage and
 * waits for the server. sendPageRequest then copies it to sentPage, and initLeaderboard makes it
 * shownPage if the answer still matches. Keeping wish and request apart lets the player change
 * tabs while an answer is due. Statistics take a similar path, with layerAwaitingFigures tying the
 * answer to its panel.
 */
#include "Progress/LeaderboardScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Progress/PlayerPanel.h"
#include "Progress/RankingList.h"
#include "Widgets/TitleBar.h"
#include "services/Log.h"

#include <utility>

using namespace engine;
using backend::BackEnd;

namespace {

constexpr int pageZ = 2;
constexpr int headerZ = 3;
constexpr int panelZ = 200;
constexpr auto pagingSchedule = "paging";
constexpr float secondsBetweenPagingChecks = 0.5f;
constexpr Color unselectedTabColor{179, 171, 157};

} // namespace

std::unique_ptr<LeaderboardScreen> LeaderboardScreen::createScene() {
    return std::make_unique<LeaderboardScreen>();
}

LeaderboardScreen::LeaderboardScreen() : Screen(AfterError::HomeIfOffline) {
    addBackground(*this, "background_cherry.png");
    initButtonsAndLabels();
    Singleton::getInstance().logEvent("Enter the LeaderboardScreen");
}

void LeaderboardScreen::onEntered() {
    pressedWeekLeaderboard();
}

// A panel still held in layerAwaitingFigures has had no answer, because initStatisticData clears
// that handle on delivery while a failed request leaves it set.
void LeaderboardScreen::refill() {
    // A page that shows stays until the player turns it.
    if (!shownPage && !wantedPage) {
        selectTab(true);
        requestPage({.weekMode = true});
    }
    // The figures of an open panel that were asked for and never came.
    if (statisticLayer && layerAwaitingFigures.get() == statisticLayer.get()) {
        askForStatistics();
    }
}

void LeaderboardScreen::initButtonsAndLabels() {
    headerLayer = addLayer(*this, headerZ);
    menu = headerLayer->add<Menu>();
    addLabel(*headerLayer, text("lsTitle"), {Font::BlackItalic, 80, palette::cream}, window(0.5f, 0.95f));
    addLogo(*headerLayer);
    addBackButton(*menu, [this] { pressedBackToMultiplayer(); });
    weekTab = addTab("lsWeekTab", 0, [this] { pressedWeekLeaderboard(); });
    allTab = addTab("lsAllTimeTab", 0.5f, [this] { pressedAllLeaderboard(); });

    constexpr Lettering small{Font::Regular, 35, palette::cream};
    addLabel(*headerLayer, text("lsHello") + Singleton::getInstance().getGameCenterPlayerName(), small,
             {window(0.1f, 0.8f), anchor::left})
        ->setMaxWidth(0.64f * windowWidth());
    rankLabel = addLabel(*headerLayer, textAround("lsRank", ""), small, {window(0.1f, 0.75f), anchor::left});
    scoreLabel = addLabel(*headerLayer, text("lsScore"), small, window(0.875f, 0.77f));
    scoreLabel->setMaxWidth(0.2f * windowWidth());
    headerLayer->add<Shape>()->addLine(window(0.765f, 0.82f), window(0.765f, 0.73f), 6, palette::cream);
}

LeaderboardScreen::Tab LeaderboardScreen::addTab(const char* titleKey, float left, Button::Callback onTap) {
    Button* button = addPictureTab(*menu, "btn_Leader_selected.png", left, std::move(onTap));
    return {button, addLabel(*headerLayer, text(titleKey), {Font::Regular, 70, palette::cream},
                             button->getBoundingBox().centre())};
}

void LeaderboardScreen::Tab::setSelected(bool selected) const {
    button->setPicture(selected ? "btn_Leader_selected.png" : "btn_Leader_unselected.png");
    label->setColor(selected ? palette::cream : unselectedTabColor);
}

void LeaderboardScreen::pressedWeekLeaderboard() {
    switchTo({.weekMode = true});
}

void LeaderboardScreen::pressedAllLeaderboard() {
    switchTo({.weekMode = false});
}

void LeaderboardScreen::switchTo(Page firstPage) {
    // The wish counts before the page on show, so a second tap on a tab that is still loading does
    // nothing, while a tap back to the shown tab replaces the wish.
    const std::optional<Page> current = wantedPage ? wantedPage : shownPage;
    if (current && current->weekMode == firstPage.weekMode) {
        return;
    }
    playClick();
    selectTab(firstPage.weekMode);
    requestPage(firstPage);
}

void LeaderboardScreen::selectTab(bool weekMode) {
    weekTab.setSelected(weekMode);
    allTab.setSelected(!weekMode);
}

void LeaderboardScreen::pressedBackToMultiplayer() {
    playClick();
    SceneManager::getInstance().replaceToMultiplayer(MoveDirection::Left);
}

void LeaderboardScreen::lockButtons(bool lock) {
    menu->setEnabled(!lock);
    pageList->setTouchesPaused(lock);
}

void LeaderboardScreen::updateCurrentUserLabels(const backend::LeaderboardPage& page) {
    rankLabel->setText(textAround("lsRank", page.ownRank) + std::to_string(page.rankedPlayers));
    scoreLabel->setText(text("lsScore") + std::to_string(page.ownScore));
}

// Scheduled once a page has come, because it reads shownPage and pageList without testing them.
// From offset 20 the next page starts at 40 and the previous one at 0.
void LeaderboardScreen::checkPaging() {
    if (wantedPage || statisticLayer) {
        return;
    }
    if (pageList->checkIfAtEnd()) {
        requestPage({shownPage->weekMode, shownPage->offset + RankingList::pageSize});
    } else if (pageList->checkIfAtStart()) {
        requestPage({shownPage->weekMode, shownPage->offset - RankingList::pageSize});
    }
}

void LeaderboardScreen::requestPage(Page page) {
    // Set before the server is free, which holds off paging and row taps at once.
    wantedPage = page;
    whenServerIsFree([this] { sendPageRequest(); });
}

void LeaderboardScreen::sendPageRequest() {
    // The wish may have been met or withdrawn while this waited. Reading it here, not when it was
    // made, sends the latest one.
    if (!wantedPage) {
        return;
    }
    if (BackEnd::getInstance().getLeaderboard(Singleton::getInstance().getLanguagesPrefix(),
                                              wantedPage->offset, RankingList::pageSize,
                                              wantedPage->weekMode)) {
        sentPage = wantedPage;
    } else {
        giveUpPage();
        SceneManager::getInstance().showAWSError();
    }
}

// The tabs were switched when the page was requested, so they go back to the page that still
// shows. With none on show, refill can ask again.
void LeaderboardScreen::giveUpPage() {
    wantedPage.reset();
    if (shownPage) {
        selectTab(shownPage->weekMode);
    }
}

void LeaderboardScreen::initLeaderboard(const backend::LeaderboardPage& page) {
    const std::optional<Page> answered = std::exchange(sentPage, {});
    // An outdated answer is dropped: if the week was sent and all time tapped since, sentPage has
    // weekMode true and wantedPage false, and the newer wish stays pending.
    if (!answered || answered != wantedPage) {
        return;
    }
    shownPage = std::exchange(wantedPage, {});
    updateCurrentUserLabels(page);
    pageList.remove();
    pageList = addAt<RankingList>(pageZ, page, shownPage->offset,
                                  [this](int userId) { pressedUserStatistic(userId); });
    schedule(
        pagingSchedule, [this](float) { checkPaging(); }, secondsBetweenPagingChecks);
}

void LeaderboardScreen::onRequestFailed(backend::requests_enum) {
    // When statistics fail with no page sent, sentPage is empty; an outdated page differs from
    // wantedPage. Neither disturbs the current wish.
    if (const std::optional<Page> failed = std::exchange(sentPage, {}); failed && failed == wantedPage) {
        giveUpPage();
    }
}

void LeaderboardScreen::pressedUserStatistic(int userId) {
    // The answer on its way would replace the list whose touches the panel pauses.
    if (wantedPage) {
        return;
    }
    playClick();
    logDebug("pressedUserStatistic for the userId = {}", userId);
    lockButtons(true);
    statisticLayer = addAt<PlayerPanel>(panelZ, [this] { closeStatisticPanel(); });
    statisticUserId = userId;
    askForStatistics();
}

void LeaderboardScreen::askForStatistics() {
    // Captured by value, so a delayed run still asks for the panel it was meant for. If that one
    // has closed, its handle is empty and nothing is sent.
    whenServerIsFree([this, userId = statisticUserId, layer = statisticLayer] {
        layerAwaitingFigures = layer;
        if (layer &&
            !BackEnd::getInstance().getUserStatistic(userId, Singleton::getInstance().getLanguagesPrefix())) {
            SceneManager::getInstance().showAWSError();
        }
    });
}

// The handle is emptied as it is read, so an answer fills its panel once, and one for a closed
// panel is dropped. The shown page's mode picks which rank is displayed.
void LeaderboardScreen::initStatisticData(const backend::PlayerStatistics& statistics) {
    if (const Handle<PlayerPanel> layer = std::exchange(layerAwaitingFigures, {})) {
        layer->initStatisticData(statistics, shownPage->weekMode);
    }
}

void LeaderboardScreen::closeStatisticPanel() {
    playClick();
    lockButtons(false);
    statisticLayer.remove();
}
