#pragma once

#include "AWS/BackEnd/Results.h"
#include "Widgets/Layout.h"
#include "Widgets/Screen.h"

class PlayerPanel;
class RankingList;

// The ranking of all players, for this week or for all time, a page at a time. A row opens that player's
// statistics.
class LeaderboardScreen : public Screen {
public:
    static std::unique_ptr<LeaderboardScreen> createScene();
    LeaderboardScreen();

    void onEntered() override;
    void initLeaderboard(const backend::LeaderboardPage& page);
    void initStatisticData(const backend::PlayerStatistics& statistics);
    void onRequestFailed(backend::requests_enum request) override;

private:
    void refill() override;

    struct Page {
        bool weekMode = true;
        int offset = 0;

        bool operator==(const Page&) const = default;
    };

    struct Tab {
        engine::Button* button = nullptr;
        engine::Label* label = nullptr;

        void setSelected(bool selected) const;
    };

    void initButtonsAndLabels();
    Tab addTab(const char* titleKey, float left, engine::Button::Callback onTap);
    void pressedWeekLeaderboard();
    void pressedAllLeaderboard();
    void switchTo(Page firstPage);
    void selectTab(bool weekMode);
    void pressedBackToMultiplayer();
    void lockButtons(bool lock);

    void updateCurrentUserLabels(const backend::LeaderboardPage& page);
    void checkPaging();
    void requestPage(Page page);
    void sendPageRequest();
    void giveUpPage();

    void pressedUserStatistic(int userId);
    // For the player of the open panel.
    void askForStatistics();
    void closeStatisticPanel();

    engine::Layer* headerLayer = nullptr;
    engine::Menu* menu = nullptr;
    Tab weekTab;
    Tab allTab;
    engine::Label* rankLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Handle<RankingList> pageList;
    engine::Handle<PlayerPanel> statisticLayer;
    engine::Handle<PlayerPanel> layerAwaitingFigures; // The one that the server is answering, unless closed.
    int statisticUserId = 0;                          // Of the open panel.

    std::optional<Page> shownPage;
    std::optional<Page> wantedPage; // The player's latest choice, until it is shown or has failed.
    std::optional<Page> sentPage;   // The one that the server is answering.
};
