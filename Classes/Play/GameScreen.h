#pragma once

#include "AWS/BackEnd/D7Dictionary.h"
#include "AWS/BackEnd/Results.h"
#include "Core/Sounds.h"
#include "Play/GameSummary.h"
#include "Play/LetterRow.h"
#include "Play/Stations.h"
#include "Widgets/Screen.h"
#include "Wire/Scoring.h"
#include "graphics/SpriteFrame.h"

namespace engine {
class Label;
}
class AidButton;
class LetterBoard;
class MascotFlight;
class Stopwatch;
class SwipeTrail;

// One game: word after word, until the countdown ends or the player quits. It joins the rules (LetterRow,
// Scoring) to what shows them, and reports the game to the server at the end.
//
// Touches and buttons act only in the state Playing. Every move that leaves it ends in resumePlay(), so moves
// never overlap and input always comes back.
class GameScreen : public Screen {
public:
    enum class State {
        StartCountdown,
        Playing,
        Moving, // Letters are on their way: taken back, reset, hinted or solved.
        ChangingWord,
        QuitPopup,
        GameOver,
    };

    static std::unique_ptr<GameScreen> createScene(std::shared_ptr<backend::D7Dictionary> dictionary);
    explicit GameScreen(std::shared_ptr<backend::D7Dictionary> dictionary);

    State getState() const { return state; }
    int getScore() const { return scoring.getScore(); }

    // The server has this screen's game, or another from the outbox, and its stations are being claimed.
    void onSendGame(const std::string& uploadKey, const StationClaim& claim);
    // The server takes an upload only later. When it is this screen's game, the result screen says so.
    void onUploadPostponed(const std::string& uploadKey);
    void onSendAchievements();
    void onRequestFailed(backend::requests_enum request) override;

private:
    struct Touch {
        engine::Vec2 start;
        bool swiping = false;
        bool placedLetter = false;
    };

    // Setting up, in GameScreen.cpp.
    void initButtonsAndLabels();
    void initStoneBalance();
    void initBottomBar();
    // The stones and the aids that the player owns, the game's own use included.
    void showBalances();
    void prefetchPictures();
    void finalCountdown();
    void initStopwatch();
    void after(float seconds, std::function<void()> step);

    // From word to word, in GameScreenWords.cpp.
    void initWord();
    void initLetters();
    void resumePlay();
    void checkWinning();
    void acceptWord(const backend::Word& word);
    void setScore();
    void startNewWord();
    void repeatWord();

    // The player's moves, in GameScreenInput.cpp.
    void initTouchListeners();
    void onTouchesBegan(engine::Vec2 location);
    void onTouchesMoved(engine::Vec2 location);
    void onTouchesEnded();
    void placeLetter(int letter, engine::Vec2 trailOrigin);
    void takeBackLetter(int letter, int slot);
    bool takesBarButtons() const { return state == State::Playing && settlingTouches == 0; }
    bool spendAid(int backend::Balances::*aid, SoundTypes sound, AidButton& button);
    void btnSkipPressed();
    void btnHintPressed();
    void btnSolvePressed();
    void btnResetPressed();
    void btnQuitPressed();
    void closePausePopup();

    // The end, in GameScreenEnd.cpp.
    void gameOver();
    backend::MeasuredPlay measure() const;
    void sendGame(const backend::MeasuredPlay& measured);
    void sendRound();
    void setAchievements(const backend::MeasuredPlay& measured);
    void showStationNews(bool fired);
    void awaitReply(backend::requests_enum request, bool sent);
    void gameOverAnimation();
    void replaceToGameOver();

    std::shared_ptr<backend::D7Dictionary> dictionary;
    State state = State::StartCountdown;
    std::vector<backend::Word> anagrams;
    LetterRow row;
    backend::Scoring scoring;
    GameSummary summary;
    float lastGuessTime = 0;
    bool clockPausedOnce = false;
    std::optional<Touch> touch;
    int settlingTouches = 0; // Touches that have ended while their letters are still hopping.
    backend::requests_enum awaitedReply = backend::requests_enum::None;

    engine::Node* bottomBar = nullptr;
    AidButton* skipItem = nullptr;
    AidButton* hintItem = nullptr;
    AidButton* solveItem = nullptr;
    engine::Label* stoneLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* congratLabel = nullptr;
    engine::Node* hands = nullptr;
    SwipeTrail* particleHolder = nullptr;
    LetterBoard* board = nullptr;
    MascotFlight* mascot = nullptr;
    Stopwatch* stopwatch = nullptr; // From the end of the start countdown.
    engine::Handle<engine::Node> quitPopup;
};
