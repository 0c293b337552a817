#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class MatchProgressionScreen : public Screen {
public:
    static std::unique_ptr<MatchProgressionScreen> createScene(const MatchStanding&) {
        return std::make_unique<MatchProgressionScreen>();
    }
    void onLoadDictionary(bool, const std::string&) {}
    void onStartMultiplayerGame(const backend::TurnResult&) {}
};
