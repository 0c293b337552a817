#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class SettingsScreen : public Screen {
public:
    static std::unique_ptr<SettingsScreen> createScene() { return std::make_unique<SettingsScreen>(); }
    void onFinish(bool, const std::string&) {}
    void updateLogoutButton() {}
};
