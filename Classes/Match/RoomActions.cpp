/*
 * Carries out the buttons of the lobby's rows. Each function notes in the shared match state what
 * the later steps need, sends one request and returns the back end's answer to the errand that
 * called it. The replies arrive at the lobby screen.
 */
#include "Match/RoomActions.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/Singleton.h"
#include "Match/MatchStage.h"
#include "services/Log.h"

using backend::BackEnd;
using backend::RoomInfo;
using engine::logDebug;

namespace {

// Notes the seed and the name from the row; the reply with the room's details supplies the rest
// and opens the next screen.
bool play(const RoomInfo& room) {
    MatchState& match = Singleton::getInstance().match;
    match.multiplayer = true;
    match.seed = room.seed;
    match.opponent = room.name;
    return BackEnd::getInstance().getRoomInfo(room.roomId);
}

bool cancel(const RoomInfo& room) {
    Singleton::getInstance().match.challengeState = MatchStage::noMatch;
    // With false the lobby just drops the room when the reply comes.
    return BackEnd::getInstance().closeRoom(room.roomId, false);
}

} // namespace

bool pressedPlayInvite(const RoomRow& row) {
    logDebug("Pressed play invite button on the {} item", row.index);
    return play(row.room);
}

bool pressedCancelInvite(const RoomRow& row) {
    logDebug("Pressed cancel invite button on the {} item", row.index);
    return cancel(row.room);
}

bool pressedPlayChallenge(const RoomRow& row) {
    logDebug("Pressed play challenge button on the {} item", row.index);
    return play(row.room);
}

bool pressedCancelChallenge(const RoomRow& row) {
    logDebug("Pressed cancel challenge button on the {} item", row.index);
    return cancel(row.room);
}

bool pressedSkipChallenge(const RoomRow& row) {
    const RoomInfo& room = row.room;
    MatchState& match = Singleton::getInstance().match;
    match.multiplayer = true;
    // The stage and the sender are set before match.stage() is read below, so that the next stage
    // is derived from this room and not from an earlier match.
    match.challengeState = room.stage;
    match.sender = room.isYour;
    return BackEnd::getInstance().skipMultiplayerGame(room.roomId, match.stage().getNextStage(),
                                                      room.language, room.letters);
}

bool pressedFinishChallenge(const RoomRow& row) {
    Singleton::getInstance().match.opponent = row.room.name;
    // With true the lobby asks for the room's details after the reply, to show how the match went.
    return BackEnd::getInstance().closeRoom(row.room.roomId, true);
}
