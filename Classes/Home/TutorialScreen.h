#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class TutorialScreen : public engine::Scene {
public:
    static std::unique_ptr<TutorialScreen> createScene() { return std::make_unique<TutorialScreen>(); }
};
