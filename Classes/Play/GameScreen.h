#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class GameScreen : public Screen {
public:
    static std::unique_ptr<GameScreen> createScene(const std::string&, int) {
        return std::make_unique<GameScreen>();
    }
    void onSendGame(const backend::GameCounters&) {}
    void onSendAchievements() {}
};
