#pragma once

#include "Core/MatchState.h"
#include "Match/MatchSummary.h"
#include "Match/TurnScreen.h"

#include <map>

class RollingName;

// The match set-up, between choosing an opponent and playing a turn. For a new room the player picks the word
// length and the language here, and without an opponent has one drawn at random.
class MultiplayerSettingsScreen : public TurnScreen {
public:
    static std::unique_ptr<MultiplayerSettingsScreen> createScene(const MatchSetup& setup);
    explicit MultiplayerSettingsScreen(const MatchSetup& setup);

    void onGetRandomPlayer(const backend::Opponent& opponent);
    void onCreateRoom(int roomId);
    void onRequestFailed(backend::requests_enum request) override;

private:
    enum class Room { None, JustCreated, Existing };

    void initButtonsAndLabels();
    void initWideRectangle();
    void initInvitation();
    void initOppLabel(const std::string& name, const std::string& avatar);
    void initMainButton(bool searches);

    void pressedLettersNumber(int count);
    void showLength();
    void pressedLanguage();
    void changeLanguage(const std::string& code);
    void closePopup();
    void showNoCoinsPanel(int count);

    void pressedSearchOpponent();
    void animateSearch(const std::string& opponent);
    void updateTime(RollingName& name);
    void changeScreen();

    void pressedPlay();
    void onCharged() override;
    bool requestStart() override;
    // What the server has been told cannot change any more.
    bool mayChoose() const { return room == Room::None && !start.isPending(); }

    backend::RoundResults roundResults;
    Room room;
    Errand search{*this, [this] { initInvitation(); }};

    engine::Layer* contentLayer = nullptr;
    std::map<int, engine::Handle<engine::Button>> lengthButtons;
    engine::Handle<engine::Label> betLabel;
    engine::Handle<engine::Label> languageLabel;
    engine::Handle<engine::Label> invitationLabel;
    engine::Handle<OpponentLine> opponentLine;
    engine::Handle<engine::Node> mainButton;
    engine::Handle<engine::Node> popup;
};
