// What the result screen asks of the server: the room before the round's upload, the stations, and
// definitions.

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Play/GameOverScreen.h"
#include "Play/Stations.h"
#include "Widgets/DefinitionPopup.h"
#include "Wire/Packs.h"

using namespace engine;
using backend::BackEnd;
using backend::requests_enum;

// In a match the steps form a chain, tracked in awaitedUpload: GetRoomInfo, then
// SendMultiplayerGame, then SendAchievements, and at its end the continue button is enabled. If
// the room cannot be asked for, the round goes out with the stage already held. A single game goes
// straight to the stations.
void GameOverScreen::onEntered() {
    Singleton& game = Singleton::getInstance();
    game.playSound(SoundTypes::GameOver);
    if (game.match.multiplayer) {
        whenServerIsFree([this] {
            if (BackEnd::getInstance().getRoomInfo(Singleton::getInstance().match.roomId)) {
                // Set once the request is out, so that onGetRoomInfo and onRequestFailed can tell
                // this screen's own request from others.
                awaitedUpload = requests_enum::GetRoomInfo;
            } else {
                releaseRound();
            }
        });
    } else if (summary.reported && game.isOnline()) {
        // After a failed upload this would fail too, and the error would take the result off the screen.
        showStations(claimStations(roundStations({})));
    }
}

void GameOverScreen::onGetRoomInfo(const backend::RoomDetails& room) {
    if (awaitedUpload == requests_enum::GetRoomInfo) {
        // Before releaseRound, which works out the next stage from the match's current one.
        Singleton::getInstance().match.takeRoom(room);
        releaseRound();
    }
}

// The round is in the outbox since the end of the game. It goes with the stage that its turn leads to.
void GameOverScreen::releaseRound() {
    BackEnd& backEnd = BackEnd::getInstance();
    backEnd.releaseRound(summary.uploadKey, Singleton::getInstance().match.stage().getNextStage());
    // The wait is for this round alone. If another upload is in flight, or this one did not start,
    // the chain ends here and the button is freed. The test for an empty key keeps a game without
    // one from matching an empty key in flight.
    awaitUpload(requests_enum::SendMultiplayerGame,
                !summary.uploadKey.empty() && backEnd.getUploadInFlight() == summary.uploadKey);
}

void GameOverScreen::onSendGame(const std::string& uploadKey) {
    // Uploads of earlier games can be answered while this screen shows; the key tells them apart.
    if (uploadKey == summary.uploadKey) {
        summary.paid = true;
        unpaidNote.remove();
    }
}

void GameOverScreen::onUploadRefused(const std::string& uploadKey) {
    if (uploadKey == summary.uploadKey) {
        unpaidNote.remove();
    }
}

void GameOverScreen::onUploadPostponed(const std::string& uploadKey) {
    if (uploadKey == summary.uploadKey) {
        // Set first, because showUnpaidNote chooses its words by it.
        summary.postponed = true;
        showUnpaidNote();
    }
}

void GameOverScreen::onSendRound(const std::string& uploadKey, const backend::RoundResult& result,
                                 const StationClaim& claim) {
    // The note goes whenever the round arrives, even after the wait for it has ended. The rest
    // needs the wait: an answer that comes too late leaves `round` as it is.
    if (uploadKey == summary.uploadKey) {
        unpaidNote.remove();
    }
    if (awaitedUpload != requests_enum::SendMultiplayerGame || uploadKey != summary.uploadKey) {
        return;
    }
    round = result;
    if (result.turn.rejected && replayCost > 0) {
        showOvertakenReplay();
    }
    // The server's answer replaces the seed and the stage whether it accepted the turn or rejected
    // it.
    Singleton::getInstance().match.seed = result.turn.seed;
    Singleton::getInstance().match.challengeState = result.turn.stage;
    showStations(claim);
}

void GameOverScreen::showStations(const StationClaim& claim) {
    if (claim.fired) {
        Label* news = addLabel(*this, text("gosAchievement"), {Font::BlackItalic, 65, palette::aqua},
                               window(0.5f, 0.96f));
        news->setOpacity(0);
        news->runAction(fadeIn(0.1f));
    }
    // With nothing to send, this ends the wait at once, so the continue button does not depend on
    // a station having fired.
    awaitUpload(requests_enum::SendAchievements, claim.sent);
}

void GameOverScreen::onSendAchievements() {
    if (awaitedUpload == requests_enum::SendAchievements) {
        endUpload();
    }
}

// A request that was not sent will bring no answer, so it counts as finished; otherwise the
// continue button would stay disabled.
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

// Losing the room must not hold back the round, so the chain goes on without it. Any other awaited
// upload step ends the chain: after a failed SendMultiplayerGame `round` is empty and the button
// leads home, while after a failed SendAchievements it is set and the button can still lead on.
void GameOverScreen::onRequestFailed(requests_enum request) {
    if (request == awaitedUpload && request == requests_enum::GetRoomInfo) {
        releaseRound();
    } else if (request == awaitedUpload) {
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
    // Set before the wait for a free server, so that a second press in the meantime starts
    // nothing.
    definitionBusy = true;
    if (definitionUnlocked) {
        askForDefinition(summary.lostWord.wordId, summary.lostWord.text);
        return;
    }
    playClick();
    Singleton::getInstance().logEvent("btn Show Loosed Word pressed");
    whenServerIsFree([this] {
        // Set when the request is sent, not when it is answered, so later presses ask for the
        // definition alone. If it could not be sent, the next press tries again.
        definitionUnlocked = BackEnd::getInstance().sendBonuses(backend::lostWordGift);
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
    // Kept until the answer comes, since showWordDefinition receives the definition without its
    // word.
    definitionTitle = word;
    whenServerIsFree([this, wordId] {
        awaitDefinition(requests_enum::GetDefinition, BackEnd::getInstance().getWordDefinition(wordId));
    });
}

// Passing false clears both the wait and the busy mark, which is how onRequestFailed frees the
// buttons again.
void GameOverScreen::awaitDefinition(requests_enum request, bool sent) {
    awaitedDefinition = sent ? request : requests_enum::None;
    definitionBusy = sent;
}

void GameOverScreen::showWordDefinition(const std::string& definition) {
    if (awaitedDefinition == requests_enum::GetDefinition) {
        // Ends the wait but leaves definitionBusy set: look-ups stay blocked until the popup's
        // call-back clears it.
        awaitedDefinition = requests_enum::None;
        addAt<DefinitionPopup>(200, definitionTitle, definition, [this] { definitionBusy = false; });
    }
}
