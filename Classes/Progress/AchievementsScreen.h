/*
 * Private handlers send the requests, and the public methods take the answers or the failure. The
 * optional members and the look-up bridge the time between the two.
 */
#pragma once

#include "AWS/BackEnd/Results.h"
#include "Core/Achievements.h"
#include "Widgets/Errand.h"
#include "Widgets/SideMenuScreen.h"

class AchievementMap;
class StatisticsTab;
// A scoped enum declared this way has int beneath it, so it can be passed by value without its
// list of names.
enum class statisticList;

// The achievement map, where rewards are collected, and the player's statistics with their word lists. A
// reward goes on waiting until the server has paid it.
class AchievementsScreen : public SideMenuScreen {
public:
    static std::unique_ptr<AchievementsScreen> createScene();
    AchievementsScreen();

    void onEntered() override;
    void onApproveAchievement();
    void setStatisticData(const backend::GameProgress& progress);
    void showWordDefinition(const std::string& definition);
    void onRequestFailed(backend::requests_enum request) override;
    void lockButtons(bool lock) override;

private:
    void refill() override;
    void askForProgress();
    void initButtonsAndLabels();
    engine::Button* addTab(const char* picture, const char* titleKey, float left,
                           engine::Button::Callback onTap);
    void pressedAchievementTab();
    void pressedStatisticsTab();
    void switchTab(engine::Button& chosen, engine::Button& other);
    void lockForPopup(bool lock);

    void showMessageWindow(Station station);
    void closeMessageWindow();
    void pressedCollectAchievement(Station station);
    void approve(Station station);

    void showStatisticPanel(statisticList list);
    void btnDictionaryPressed(int wordId, const std::string& word);

    // These four are set in initButtonsAndLabels, which the constructor runs before anything uses
    // them.
    engine::Layer* headerLayer = nullptr;
    engine::Menu* tabMenu = nullptr;
    engine::Button* mapTab = nullptr;
    engine::Button* statisticsTab = nullptr;
    // At most one of the two tabs' contents exists at a time, so test a handle before using it.
    engine::Handle<AchievementMap> map;
    engine::Handle<StatisticsTab> statistics;
    engine::Handle<engine::Node> stationPopup;

    // Empty until the first answer arrives, which is how refill knows whether to ask.
    std::optional<backend::GameProgress> gameProgress;
    // Set only between an approval that was sent and its answer or failure.
    std::optional<Station> stationBeingApproved;
    Errand lookUp{*this};
    std::string selectedWord; // Of the last look-up.
};
