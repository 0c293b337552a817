#pragma once

#include "AWS/BackEnd/Results.h"
#include "Progress/TextTabs.h"

enum class choosedStatisticTab { Overall, Challenge, LastGame, BestGame };
enum class statisticList { GuessedWords, LosingWords, BeatFriends, WinningFriends };

// The player's own figures for all games, the challenges, the last game or the best one, and the buttons that
// open the lists behind them.
class StatisticsTab : public engine::Layer {
public:
    using ListCallback = std::function<void(statisticList)>;

    // The progress is empty until the server has sent it. It must outlive the tab.
    StatisticsTab(const std::optional<backend::GameProgress>& progress, const ListCallback& onOpenList);

    // That of the chosen sub-tab. None before the server has answered.
    const backend::UserProgress* getRecord() const;
    // Shows the chosen sub-tab's record as it is now.
    void updateFigures();
    void lockButtons(bool lock);

private:
    void addSubTabs();
    void addListRows(const ListCallback& onOpenList);
    void switchTabUnderlines(choosedStatisticTab tab);

    const std::optional<backend::GameProgress>& progress;
    std::size_t chosenTab = 0;
    TextTabs* subTabs = nullptr;
    engine::Menu* plusMenu = nullptr;
    engine::Layer* figureLayer;
};
