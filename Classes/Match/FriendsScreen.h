#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class FriendsScreen : public Screen {
public:
    static std::unique_ptr<FriendsScreen> createScene() { return std::make_unique<FriendsScreen>(); }
    void onGetMultiplayerStones(const std::vector<backend::User>&) {}
};
