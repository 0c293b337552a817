#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class LeaderboardScreen : public Screen {
public:
    static std::unique_ptr<LeaderboardScreen> createScene() { return std::make_unique<LeaderboardScreen>(); }
    void initLeaderboard(const backend::LeaderboardPage&) {}
    void initStatisticData(const backend::PlayerStatistics&) {}
};
