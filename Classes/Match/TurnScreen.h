#pragma once

#include "AWS/BackEnd/Results.h"
#include "Match/MatchStage.h"
#include "Widgets/Errand.h"
#include "Widgets/InfoBar.h"
#include "Widgets/PopupWindow.h"
#include "Widgets/Screen.h"

// The base of the two screens that start a turn of a match. It takes the price, sees to the dictionary, has
// the screen send its request, and opens the play screen. The server charges only for a start that it
// accepts, so any other outcome gives the stones back.
class TurnScreen : public Screen {
public:
    void onDictionaryNotSaved() override;
    void onLoadDictionary(bool ok);
    void onStartMultiplayerGame(const backend::TurnResult& turn);
    void onRequestFailed(backend::requests_enum request) override;

protected:
    struct Wording {
        std::string replayKey; // Of the text around the price.
        std::string play;
        float playSize;
        std::string downloadFailed;
    };

    static constexpr int popupZ = 10;

    // News of the start shows at the fraction `statusY` of the window's height.
    TurnScreen(std::string language, int letters, Wording wording, float statusY);

    static MatchStage currentStage();
    static bool canAfford(int price);
    void initInfoBar();
    // A small panel with a cross and a message, which the call-back removes.
    PopupWindow* addPanel(const std::string& message, Font font, std::function<void()> onClose);
    void showReplayConfirmationPanel(int cost);
    // Does nothing while a start is pending.
    void goToGameScreen(int price);
    // Runs when the price has been taken.
    virtual void onCharged() {}
    // Runs once the dictionary is ready, and returns whether a request was sent.
    virtual bool requestStart() = 0;

    std::string language;
    int letters;
    Errand start{*this, [this] { refund(); }};

private:
    bool loadAndRequestStart();
    void refund();

    Wording wording;
    engine::Label* statusLabel;
    engine::Handle<engine::Node> replayPopup;
    bool startAfterNotice = false;
};
