// The end of a game on the play screen: the hand-over to the outbox, the stations and the curtain.

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Play/GameOverScreen.h"
#include "Play/GameScreen.h"
#include "Play/Stopwatch.h"
#include "Widgets/Layout.h"
#include "Wire/PlayTimes.h"

#include <cmath>

using namespace engine;
namespace playTimes = backend::playTimes;
using backend::requests_enum;

namespace {

constexpr auto errorSchedule = "error";
// Seconds that the play screen waits for the server at the end of a game, before it shows the result
// without its answer: a server that takes the request and never answers must not hold the player.
constexpr float replyPatience = 3;

} // namespace

void GameScreen::gameOver() {
    if (state == State::GameOver) {
        return;
    }
    state = State::GameOver;
    // Its buttons have done their part.
    quitPopup.remove();
    Singleton& game = Singleton::getInstance();
    game.stopMusic();
    stopAllActions();
    after(replyPatience, [this] {
        if (awaitedReply != requests_enum::None) {
            gameOverAnimation();
        }
    });
    dictionary->addLosing();
    const backend::MeasuredPlay measured = measure();
    game.wordTimes.discardGuessedWordsIn45Seconds();
    if (!game.match.multiplayer) {
        // Offline too: the outbox keeps the game until the server has it.
        sendGame(measured);
    } else if (game.isOnline()) {
        // The round itself, with the counters that it brings, is uploaded once the result screen has the
        // room.
        setAchievements(measured);
    } else {
        gameOverAnimation();
    }
}

backend::MeasuredPlay GameScreen::measure() const {
    return {.seconds = static_cast<int>(stopwatch->getGameDuration()),
            .wordsIn45 = Singleton::getInstance().wordTimes.getGuessedWordsIn45Seconds(),
            .wordsFound = static_cast<int>(summary.guessedWords.size())};
}

void GameScreen::sendGame(const backend::MeasuredPlay& measured) {
    backend::PlayedGame played{static_cast<int>(std::lround(stopwatch->getGameDuration())), getScore(),
                               Singleton::getInstance().wallet.closeGame()};
    played.change.stones = backend::stonesFor(getScore());
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    const bool sent = backEnd.sendGame(played, measured);
    summary.uploadKey = backEnd.getNewestUpload();
    awaitReply(requests_enum::SendGame, sent);
}

void GameScreen::onSendGame(const std::string& uploadKey, const StationClaim& claim) {
    if (awaitedReply != requests_enum::SendGame || uploadKey != summary.uploadKey) {
        return;
    }
    summary.paid = true;
    showStationNews(claim.fired);
    awaitReply(requests_enum::SendAchievements, claim.sent);
}

void GameScreen::onUploadPostponed(const std::string& uploadKey) {
    if (uploadKey == summary.uploadKey) {
        summary.postponed = true;
    }
}

void GameScreen::setAchievements(const backend::MeasuredPlay& measured) {
    const StationClaim claim = claimStations(gameStations(measured, {}), false);
    showStationNews(claim.fired);
    awaitReply(requests_enum::SendAchievements, claim.sent);
}

void GameScreen::showStationNews(bool fired) {
    if (fired) {
        Label* news = addLabel(*this, text("gsGotAchievement"), {Font::BlackItalic, 100, palette::aqua},
                               window(0.5f, 0.76f));
        news->setOpacity(0);
        news->runAction(fadeIn(0.1f));
    }
}

void GameScreen::onSendAchievements() {
    if (awaitedReply == requests_enum::SendAchievements) {
        summary.reported = true;
        gameOverAnimation();
    }
}

void GameScreen::onRequestFailed(requests_enum request) {
    if (awaitedReply == request) {
        gameOverAnimation();
    }
}

void GameScreen::awaitReply(requests_enum request, bool sent) {
    if (!sent) {
        gameOverAnimation();
        return;
    }
    awaitedReply = request;
    // The server client goes on resending long after it has shown the error. The player need not sit that
    // out: the outbox still has the game.
    schedule(errorSchedule, [this](float) {
        if (isAWSErrorPanelShowed()) {
            gameOverAnimation();
        }
    });
}

void GameScreen::gameOverAnimation() {
    awaitedReply = requests_enum::None;
    unschedule(errorSchedule);
    Singleton::getInstance().playSound(SoundTypes::Cry);
    Node* curtain = addAt<Layer>(10);
    GameOverScreen::addBackdrop(*curtain);
    curtain->setPosition(window(0, -1));
    curtain->runAction(easeBounceOut(moveBy(1.5f, window(0, 1))));
    after(playTimes::curtain, [this] { replaceToGameOver(); });
}

void GameScreen::replaceToGameOver() {
    summary.lostWord = anagrams[row.getTarget()];
    summary.otherAnagrams = static_cast<int>(anagrams.size()) - 1;
    summary.score = getScore();
    summary.aidsInGame = scoring.getAidsInGame();
    summary.duration = stopwatch->getGameDuration();
    if (Singleton::getInstance().match.multiplayer) {
        sendRound();
    }
    SceneManager::getInstance()._spscificReplaceScene(GameOverScreen::createScene(summary));
}

void GameScreen::sendRound() {
    // Its clock runs until now. The result screen lets it go once it has asked for the room.
    const MatchState& match = Singleton::getInstance().match;
    const backend::PlayedGame played{static_cast<int>(summary.duration), summary.score,
                                     Singleton::getInstance().wallet.closeGame()};
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    backEnd.sendMultiplayerGame(match.roomId, match.stage().getNextStage(), match.seed, played, true);
    summary.uploadKey = backEnd.getNewestUpload();
}
