#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class HomeScreen : public Screen {
public:
    static std::unique_ptr<HomeScreen> createScene(bool) { return std::make_unique<HomeScreen>(); }
    void loadDictionaries() {}
    void showNotLoggedPopup() {}
    void showAllButtons() {}
    void lockButtons(bool) {}
    // The merge request has just been raised: a splash whose title animation has ended shows the offer now.
    void showMergeAccountsWindow() {}
    void dictionaryLoaded(bool, const std::string&) {}
};
