#pragma once

#include <cstdint>
#include <string>

namespace backend {

// One match room, as the lobby lists it.
struct RoomInfo {
    int roomId = 0;
    bool isYour = false; // The player created the room.
    std::string language;
    int letters = 0;
    std::uint32_t seed = 0;
    int stage = 0;
    int enemyId = -1; // -1 while the room has no opponent.
    std::string name; // The opponent's, as is the avatar.
    std::string avatar;
    int bet = 0;

    // What the room's row offers.
    bool playAgain = false;
    bool playTurn = false;
    bool waiting = false;
    bool skip = false;
    bool close = false;
    bool finish = false;
};

} // namespace backend
