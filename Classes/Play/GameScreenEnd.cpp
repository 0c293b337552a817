// The end of a game on the play screen: the upload, the stations and the curtain.

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Play/GameOverScreen.h"
#include "Play/GameScreen.h"
#include "Play/Stations.h"
#include "Play/Stopwatch.h"
#include "Widgets/Layout.h"
#include "Wire/PlayTimes.h"

#include <cmath>

using namespace engine;
namespace playTimes = backend::playTimes;
using backend::achievements_enum;
using backend::requests_enum;

namespace {

constexpr auto errorSchedule = "error";

} // namespace

void GameScreen::gameOver() {
    if (state == State::GameOver) {
        return;
    }
    state = State::GameOver;
    Singleton& game = Singleton::getInstance();
    game.stopMusic();
    stopAllActions();
    dictionary->addLosing();
    if (!game.isOnline()) {
        gameOverAnimation();
    } else if (game.match.multiplayer) {
        // The round itself, with the counters that it brings, is the result screen's.
        setAchievements({});
    } else {
        sendGame();
    }
}

void GameScreen::sendGame() {
    backend::PlayedGame played{static_cast<int>(std::lround(stopwatch->getGameDuration())), getScore(),
                               summary.aidChange};
    played.change.stones = stonesFor(getScore());
    awaitReply(requests_enum::SendGame, backend::BackEnd::getInstance().sendGame(played));
}

void GameScreen::onSendGame(const backend::GameCounters& counters) {
    if (awaitedReply == requests_enum::SendGame) {
        setAchievements(counters);
    }
}

void GameScreen::setAchievements(const backend::GameCounters& counters) {
    Singleton& game = Singleton::getInstance();
    Label* news = addLabel(*this, text("gsGotAchievement"), {Font::BlackItalic, 100, palette::aqua},
                           window(0.5f, 0.76f));
    news->setOpacity(0);
    const std::vector<StationCounter> values{
        {achievements_enum::GameTimeX, static_cast<int>(stopwatch->getGameDuration())},
        {achievements_enum::GuessXIn45, game.wordTimes.getGuessedWordsIn45Seconds()},
        {achievements_enum::GuessWordX, counters.maxGuessedWord},
        {achievements_enum::GuessDict, counters.guessedPercent},
        {achievements_enum::GuessXWordInGame, static_cast<int>(summary.guessedWords.size())},
        {achievements_enum::GuessXAnagrams, counters.maxGuessedAnagram},
    };
    game.wordTimes.discardGuessedWordsIn45Seconds();
    awaitReply(requests_enum::SendAchievements, reportStations(values, *news));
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
    // out.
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
    SceneManager::getInstance()._spscificReplaceScene(GameOverScreen::createScene(summary));
}
