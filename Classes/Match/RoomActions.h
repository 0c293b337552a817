#pragma once

// What the buttons of the lobby's rows do. Each notes in the game state what the next screen needs to know,
// sends its request and returns whether it was sent.

#include "AWS/BackEnd/RoomInfo.h"

// A room and its place among the invites or among the current games.
struct RoomRow {
    backend::RoomInfo room;
    std::size_t index = 0;
};

using RoomAction = bool (*)(const RoomRow&);

bool pressedPlayInvite(const RoomRow& row);
bool pressedCancelInvite(const RoomRow& row);
// For a turn and for a replay alike.
bool pressedPlayChallenge(const RoomRow& row);
bool pressedCancelChallenge(const RoomRow& row);
bool pressedSkipChallenge(const RoomRow& row);
bool pressedFinishChallenge(const RoomRow& row);
