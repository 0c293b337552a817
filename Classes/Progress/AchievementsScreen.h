#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class AchievementsScreen : public Screen {
public:
    static std::unique_ptr<AchievementsScreen> createScene() {
        return std::make_unique<AchievementsScreen>();
    }
    void onApproveAchievement(int) {}
    void showWordDefinition(const std::string&) {}
    void setStatisticData(const backend::GameProgress&) {}
};
