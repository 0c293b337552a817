#pragma once

#include "AWS/BackEnd/Results.h"
#include "Play/GameSummary.h"
#include "Play/Stations.h"
#include "Widgets/Screen.h"

namespace engine {
class Button;
class Label;
} // namespace engine

// Follows every game with its result: the word that was lost, the score, the words found and their
// definitions. After a single game it shows the stones earned, or that they come once the server has the
// game, and offers another. After a round of a match it lets the round's upload go once it has the room, and
// leads on once the server has it.
class GameOverScreen : public Screen {
public:
    static std::unique_ptr<GameOverScreen> createScene(GameSummary summary);
    explicit GameOverScreen(GameSummary summary);

    // The play screen's curtain shows it too, so that the change of scene cannot be seen.
    static void addBackdrop(engine::Node& parent);

    void onEntered() override;
    void onGetRoomInfo(const backend::RoomDetails& room);
    void onSendGame(const std::string& uploadKey);
    // The server will never pay this game: the note that promises it goes.
    void onUploadRefused(const std::string& uploadKey);
    void onUploadPostponed(const std::string& uploadKey);
    void onSendRound(const std::string& uploadKey, const backend::RoundResult& result,
                     const StationClaim& claim);
    void onSendAchievements();
    void onSendBonuses();
    void showWordDefinition(const std::string& definition);
    void onRequestFailed(backend::requests_enum request) override;

private:
    // The layout and the ways out, in GameOverScreen.cpp.
    void initButtonsAndLabels();
    void initLostWord();
    void initSingleGameFooter();
    void initMatchFooter();
    // Says why the server does not have the game or round yet, and what becomes of it.
    void showUnpaidNote();
    void showOvertakenReplay();
    void shareResult();
    void showGuessedWords();
    void startNewGame();
    void goHome();
    void btnContinuePressed();

    // What it asks of the server, in GameOverScreenRequests.cpp.
    // Fades the news in when some station fired, and waits while the server is told.
    void showStations(const StationClaim& claim);
    void releaseRound();
    void awaitUpload(backend::requests_enum request, bool sent);
    void endUpload();
    void btnLoosedWordDefinitionPressed();
    void btnDictionaryPressed(int wordId, const std::string& word);
    void askForDefinition(int wordId, const std::string& word);
    void awaitDefinition(backend::requests_enum request, bool sent);

    GameSummary summary;
    engine::Button* continueButton = nullptr; // In a match only.
    engine::Handle<engine::Label> unpaidNote; // After a game or round that the server does not have yet.
    backend::requests_enum awaitedUpload = backend::requests_enum::None;
    std::optional<backend::RoundResult> round; // The server's answer to the upload.
    // The stones that a replay cost, which the server gives back when the opponent has overtaken it.
    int replayCost = 0;

    backend::requests_enum awaitedDefinition = backend::requests_enum::None;
    std::string definitionTitle;
    bool definitionBusy = false;     // From the press of a button until the definition is closed.
    bool definitionUnlocked = false; // The stone for looking up the lost word has been asked for.
};
