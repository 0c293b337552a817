#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class MultiplayerSettingsScreen : public Screen {
public:
    static std::unique_ptr<MultiplayerSettingsScreen> createScene(const MatchSetup&) {
        return std::make_unique<MultiplayerSettingsScreen>();
    }
    void onLoadDictionary(bool, const std::string&) {}
    void onGetRandomPlayer(const backend::Opponent&) {}
    void onCreateRoom(int) {}
    void onStartMultiplayerGame(const backend::TurnResult&) {}
};
