#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class GameOverScreen : public Screen {
public:
    static std::unique_ptr<GameOverScreen> createScene() { return std::make_unique<GameOverScreen>(); }
    void onSendAchievements() {}
    void onSendBonuses() {}
    void showWordDefinition(const std::string&) {}
    void onGetRoomInfo(const backend::RoomDetails&) {}
    void onSendMultiplayerGame(const backend::RoundResult&) {}
};
