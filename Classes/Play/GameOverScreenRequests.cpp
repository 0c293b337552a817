// What the result screen asks of the server: the upload of a round, the stations, and definitions.

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Play/GameOverScreen.h"
#include "Play/Stations.h"
#include "Widgets/DefinitionPopup.h"

using namespace engine;
using backend::achievements_enum;
using backend::BackEnd;
using backend::requests_enum;

void GameOverScreen::onEntered() {
    Singleton& game = Singleton::getInstance();
    game.playSound(SoundTypes::GameOver);
    if (game.match.multiplayer) {
        whenServerIsFree([this] {
            const int roomId = Singleton::getInstance().match.roomId;
            awaitUpload(requests_enum::GetRoomInfo, BackEnd::getInstance().getRoomInfo(roomId));
        });
    } else if (summary.reported && game.isOnline()) {
        // After a failed upload this would fail too, and the error would take the result off the screen.
        setAchievements({});
    }
}

void GameOverScreen::onGetRoomInfo(const backend::RoomDetails& room) {
    if (awaitedUpload != requests_enum::GetRoomInfo) {
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    match.takeRoom(room);
    const int nextStage = match.stage().getNextStage();
    const backend::PlayedGame played{static_cast<int>(summary.duration), summary.score, summary.aidChange};
    awaitUpload(requests_enum::SendMultiplayerGame,
                BackEnd::getInstance().sendMultiplayerGame(room.roomId, nextStage, match.seed, played));
}

void GameOverScreen::onSendMultiplayerGame(const backend::RoundResult& result) {
    if (awaitedUpload != requests_enum::SendMultiplayerGame) {
        return;
    }
    round = result;
    Singleton::getInstance().match.seed = result.turn.seed;
    Singleton::getInstance().match.challengeState = result.turn.stage;
    setAchievements(result);
}

void GameOverScreen::setAchievements(const backend::RoundResult& result) {
    Label* news =
        addLabel(*this, text("gosAchievement"), {Font::BlackItalic, 65, palette::aqua}, window(0.5f, 0.96f));
    news->setOpacity(0);
    const std::vector<StationCounter> values{
        {achievements_enum::UnlockAllLevels, 1}, // Every word length is open from the start.
        {achievements_enum::GuessWordX, result.counters.maxGuessedWord},
        {achievements_enum::GuessDict, result.counters.guessedPercent},
        {achievements_enum::GuessXAnagrams, result.counters.maxGuessedAnagram},
        {achievements_enum::WinXMp, result.multiplayerWins},
        {achievements_enum::ChallengeFriendX, result.friendGamesCount},
        {achievements_enum::Rechallenge, result.rechallengeCount},
    };
    awaitUpload(requests_enum::SendAchievements, reportStations(values, *news));
}

void GameOverScreen::onSendAchievements() {
    if (awaitedUpload == requests_enum::SendAchievements) {
        endUpload();
    }
}

void GameOverScreen::awaitUpload(requests_enum request, bool sent) {
    awaitedUpload = request;
    if (!sent) {
        endUpload();
    }
}

void GameOverScreen::endUpload() {
    awaitedUpload = requests_enum::None;
    if (continueButton) {
        continueButton->setEnabled(true);
    }
}

void GameOverScreen::onRequestFailed(requests_enum request) {
    if (request == awaitedUpload) {
        endUpload();
    } else if (request == awaitedDefinition) {
        awaitDefinition(request, false);
    }
}

// Looking up the lost word earns a stone, once.
void GameOverScreen::btnLoosedWordDefinitionPressed() {
    if (definitionBusy) {
        return;
    }
    definitionBusy = true;
    if (definitionUnlocked) {
        askForDefinition(summary.lostWord.wordId, summary.lostWord.text);
        return;
    }
    playClick();
    Singleton::getInstance().logEvent("btn Show Loosed Word pressed");
    whenServerIsFree([this] {
        definitionUnlocked = BackEnd::getInstance().sendBonuses({.stones = 1});
        awaitDefinition(requests_enum::SendBonuses, definitionUnlocked);
    });
}

void GameOverScreen::onSendBonuses() {
    if (awaitedDefinition == requests_enum::SendBonuses) {
        askForDefinition(summary.lostWord.wordId, summary.lostWord.text);
    }
}

void GameOverScreen::btnDictionaryPressed(int wordId, const std::string& word) {
    if (definitionBusy) {
        return;
    }
    definitionBusy = true;
    playClick();
    Singleton::getInstance().logEvent("btn Dictionary pressed");
    askForDefinition(wordId, word);
}

void GameOverScreen::askForDefinition(int wordId, const std::string& word) {
    definitionTitle = word;
    whenServerIsFree([this, wordId] {
        awaitDefinition(requests_enum::GetDefinition, BackEnd::getInstance().getWordDefinition(wordId));
    });
}

void GameOverScreen::awaitDefinition(requests_enum request, bool sent) {
    awaitedDefinition = sent ? request : requests_enum::None;
    definitionBusy = sent;
}

void GameOverScreen::showWordDefinition(const std::string& definition) {
    if (awaitedDefinition == requests_enum::GetDefinition) {
        awaitedDefinition = requests_enum::None;
        addAt<DefinitionPopup>(200, definitionTitle, definition, [this] { definitionBusy = false; });
    }
}
