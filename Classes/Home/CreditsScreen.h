#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class CreditsScreen : public engine::Scene {
public:
    static std::unique_ptr<CreditsScreen> createScene() { return std::make_unique<CreditsScreen>(); }
};
