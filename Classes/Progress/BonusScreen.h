#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class BonusScreen : public Screen {
public:
    static std::unique_ptr<BonusScreen> createScene() { return std::make_unique<BonusScreen>(); }
};
