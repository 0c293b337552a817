/*
 * Fills the shared match state for a new room and opens the set-up, which reads it from there.
 */
#include "Match/NewChallenge.h"

#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Match/MatchStage.h"

namespace {

void openSetUp(MatchState match) {
    Singleton& game = Singleton::getInstance();
    // No room exists yet; the set-up stores the real id when the server has created one.
    match.roomId = -1;
    match.round = 1;
    game.match = std::move(match);
    SceneManager::getInstance().replaceToMultiplayerSettings(
        MoveDirection::Right, {.language = game.getLanguagesPrefix(), .letters = backend::minLetters});
}

} // namespace

void challengeAnyone() {
    openSetUp({.challengeState = MatchStage::first, .sender = true});
}

void challengeFriend(int userId, const std::string& name) {
    openSetUp({.challengeState = MatchStage::first,
               .sender = true,
               .opponentId = userId,
               .opponent = name,
               .friendChallenge = true});
}

void challengeAgain() {
    // Works on a copy, which keeps the opponent's name and id. The other two ways start from a
    // fresh state.
    MatchState match = Singleton::getInstance().match;
    match.reChallenge = true;
    match.friendChallenge = false;
    openSetUp(std::move(match));
}
