/*
 * Shows either the map or the statistics under a shared header and talks to the server for both.
 * Requests are sent from button handlers, and the answers arrive later in separate methods, so a
 * few members carry what an answer does not bring: the station being approved and the word looked
 * up. Collecting a reward takes two turns at the server, a repeated report if one is needed and
 * then the approval; the reward is booked here only when the approval is confirmed. Popups lock
 * the tabs and the side menu while they are open.
 */
#include "Progress/AchievementsScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Progress/AchievementMap.h"
#include "Progress/StationPopup.h"
#include "Progress/StatisticsTab.h"
#include "Widgets/DefinitionPopup.h"
#include "Widgets/TitleBar.h"
#include "Widgets/WordListPanel.h"
#include "services/Log.h"

#include <algorithm>
#include <utility>

using namespace engine;
using backend::BackEnd;

namespace {

// The definition lies above the popups because it is opened from a word list that stays open
// beneath it.
constexpr int tabContentZ = 3;
constexpr int headerZ = 5;
constexpr int popupZ = 6;
constexpr int definitionZ = 200;

Achievements& achievements() {
    return Singleton::getInstance().achievements;
}

// Whether the server has heard that the station's current stage was reached. It pays for no other.
bool isReported(Station station) {
    // The smaller count is compared. With 1 approved and stage 1 stored here, the entry needs
    // stage 2. With 1 approved but stage 0 stored, stage 1 is enough, so a reward that the server
    // has approved but that was not booked here can be asked for again. Without a user the answer
    // is no.
    const backend::User* user = BackEnd::getInstance().GetCurrentUser();
    return user && std::ranges::any_of(user->achievements, [station](const backend::Achievement& entry) {
               return entry.kind == station.getKind() &&
                      entry.stage >
                          std::min(entry.approvedCount, achievements().getAchievementStage(station));
           });
}

std::string titleOf(statisticList list) {
    switch (list) {
    case statisticList::LosingWords: return text("asLosingWordsTitle");
    case statisticList::BeatFriends: return text("asBeatFriendsTitle");
    case statisticList::WinningFriends: return text("asWinningFriendsTitle");
    case statisticList::GuessedWords: break;
    }
    return "GUESSED WORDS";
}

// Only the guessed and the losing words have rows. For the lists of friends, or before a record
// exists, the result is empty.
std::vector<WordListPanel::Row> rowsOf(statisticList list, const backend::UserProgress* record) {
    const bool guessed = list == statisticList::GuessedWords;
    std::vector<WordListPanel::Row> rows;
    if (record && (guessed || list == statisticList::LosingWords)) {
        for (const backend::Word& word : guessed ? record->guessedWords : record->notGuessedWords) {
            rows.push_back({word.wordId, word.text, std::nullopt});
        }
    }
    return rows;
}

} // namespace

std::unique_ptr<AchievementsScreen> AchievementsScreen::createScene() {
    return std::make_unique<AchievementsScreen>();
}

AchievementsScreen::AchievementsScreen() {
    decodeAhead({"panel_GuessedWords.png", "hand4.png", "hand5.png", "hand6.png", "hand7.png"});
    addBackground(*this);
    initButtonsAndLabels();
    // Comes after initButtonsAndLabels, which creates the header layer that is passed here.
    initSideMenu({.owner = SideBoardMenu::Achievements, .content = {headerLayer}});
    Singleton::getInstance().logEvent("Enter the AchievementsScreen");
}

void AchievementsScreen::onEntered() {
    askForProgress();
}

// Asks again only while no progress has arrived; figures already held are not fetched anew.
void AchievementsScreen::refill() {
    if (!gameProgress) {
        askForProgress();
    }
}

void AchievementsScreen::askForProgress() {
    if (const backend::User* user = BackEnd::getInstance().GetCurrentUser()) {
        // The id is copied because the request may have to wait its turn; the language is read
        // only when it is sent.
        whenServerIsFree([userId = user->userId] {
            BackEnd::getInstance().getUserGameProgress(userId, Singleton::getInstance().getLanguagesPrefix());
        });
    } else {
        SceneManager::getInstance().showAWSError();
    }
}

void AchievementsScreen::initButtonsAndLabels() {
    headerLayer = addLayer(*this, headerZ);
    addTitleBar(*headerLayer, text("asAdventure"));
    tabMenu = headerLayer->add<Menu>();
    mapTab = addTab("btnAchievementTab.png", "asAchievement", 0, [this] { pressedAchievementTab(); });
    statisticsTab = addTab("btnStatisticsTab.png", "asStatistic", 0.5f, [this] { pressedStatisticsTab(); });
    pressedAchievementTab();
}

Button* AchievementsScreen::addTab(const char* picture, const char* titleKey, float left,
                                   Button::Callback onTap) {
    Button* tab = addPictureTab(*tabMenu, picture, left, std::move(onTap));
    // The title hangs on the header, not on the tab, so dimming the tab's picture leaves the text
    // as it is.
    addLabel(*headerLayer, text(titleKey), {Font::BlackItalic, 75, palette::cream},
             tab->getBoundingBox().centre());
    return tab;
}

// The content's handle doubles as the mark of the open tab: a tap on the tab already shown does
// nothing.
void AchievementsScreen::pressedAchievementTab() {
    if (!map) {
        switchTab(*mapTab, *statisticsTab);
        map = addAt<AchievementMap>(tabContentZ, [this](Station station) { showMessageWindow(station); });
    }
}

void AchievementsScreen::pressedStatisticsTab() {
    if (!statistics) {
        switchTab(*statisticsTab, *mapTab);
        statistics = addAt<StatisticsTab>(tabContentZ, gameProgress,
                                          [this](statisticList list) { showStatisticPanel(list); });
    }
}

// Clears the old content, so callers must add the new one afterwards. On the first call, from the
// constructor, there is nothing to remove yet.
void AchievementsScreen::switchTab(Button& chosen, Button& other) {
    playClick();
    chosen.setOpacity(255);
    other.setOpacity(127);
    map.remove();
    statistics.remove();
}

void AchievementsScreen::lockButtons(bool lock) {
    tabMenu->setEnabled(!lock);
    if (map) {
        map->lockButtons(lock);
    }
    if (statistics) {
        statistics->lockButtons(lock);
    }
}

void AchievementsScreen::lockForPopup(bool lock) {
    setSideMenuEnabled(!lock);
    lockButtons(lock);
}

void AchievementsScreen::showMessageWindow(Station station) {
    lockForPopup(true);
    stationPopup = addAt<StationPopup>(
        popupZ, station, [this, station] { pressedCollectAchievement(station); },
        [this] { closeMessageWindow(); });
}

// Relies on the map still being there, which holds because the tabs are locked from the moment the
// popup opens.
void AchievementsScreen::closeMessageWindow() {
    lockForPopup(false);
    stationPopup.remove();
    map->zoomOut();
}

// Offline, the popup stays open. Otherwise it closes at once, while the two tasks wait for the
// server. Their order matters: approve refuses a station that is not reported, so the missing
// report has to go first.
void AchievementsScreen::pressedCollectAchievement(Station station) {
    playClick();
    if (!requireOnline()) {
        return;
    }
    // The report at the end of the game may have been lost.
    whenServerIsFree([station] {
        if (achievements().isRewardWaiting(station) && !isReported(station)) {
            BackEnd::getInstance().sendAchievements({station.getKind()});
        }
    });
    whenServerIsFree([this, station] { approve(station); });
    closeMessageWindow();
}

void AchievementsScreen::approve(Station station) {
    // An earlier press may have collected it while this one waited for its turn.
    if (!achievements().isRewardWaiting(station)) {
        return;
    }
    logDebug("send achievement: {}", static_cast<int>(station.getKind()));
    // An unreported station is never sent for approval; it ends in the same error as a request
    // that could not be sent.
    if (isReported(station) && BackEnd::getInstance().approveAchievement(
                                   station.getKind(), achievements().getAchieveStones(station))) {
        // Kept because onApproveAchievement is not told which station was meant.
        stationBeingApproved = station;
    } else {
        SceneManager::getInstance().showAWSError();
    }
}

void AchievementsScreen::onApproveAchievement() {
    // Taking the station out leaves nothing behind, so a repeated answer cannot collect the reward
    // twice.
    const std::optional<Station> station = std::exchange(stationBeingApproved, {});
    if (station) {
        achievements().collectReward(*station);
    }
    // The popup has closed by now, so the player may have changed to the other tab and the map may
    // be gone.
    if (map) {
        map->updateStations();
    }
    getSideBoard().updateLabels();
}

// The progress is kept even when the statistics tab is closed, since the tab receives it when it
// is next opened.
void AchievementsScreen::setStatisticData(const backend::GameProgress& progress) {
    logDebug("STATISTIC DATA GETTED!");
    gameProgress = progress;
    if (statistics) {
        statistics->updateFigures();
    }
}

// Reached only through the statistics tab's own callback, so the tab exists when its record is
// read.
void AchievementsScreen::showStatisticPanel(statisticList list) {
    lockForPopup(true);
    addAt<WordListPanel>(
        popupZ, titleOf(list), rowsOf(list, statistics->getRecord()),
        [this](const WordListPanel::Row& row) { btnDictionaryPressed(row.wordId, row.word); },
        [this] { lockForPopup(false); });
}

void AchievementsScreen::btnDictionaryPressed(int wordId, const std::string& word) {
    // A second tap during a look-up is dropped, which also keeps selectedWord matched to the
    // definition on its way.
    if (lookUp.isPending()) {
        return;
    }
    playClick();
    if (!requireOnline()) {
        return;
    }
    Singleton::getInstance().logEvent("btn Dictionary pressed");
    selectedWord = word;
    lookUp.begin([wordId] { return BackEnd::getInstance().getWordDefinition(wordId); });
}

void AchievementsScreen::showWordDefinition(const std::string& definition) {
    // A definition opens no popup when end() returns false.
    if (lookUp.end()) {
        addAt<DefinitionPopup>(definitionZ, selectedWord, definition);
    }
}

// The kind of request is ignored: any failure ends both the approval and the look-up. The reward
// has not been booked, so its station can be pressed again.
void AchievementsScreen::onRequestFailed(backend::requests_enum) {
    stationBeingApproved.reset();
    lookUp.fail();
}
