#pragma once

#include "AWS/BackEnd/Results.h"
#include "Match/MatchStage.h"

#include <cstdint>
#include <string>

// The match that the player is in, as the lobby, set-up, play, result and between-rounds screens pass it on.
struct MatchState {
    bool multiplayer = false; // The current game is a round of a match.
    int roomId = -1;
    int challengeState = MatchStage::noMatch; // The room's stage, from 1 to 17.
    int round = 0;                            // From 1 to 3, or 0 for none.
    std::uint32_t seed = 0;
    bool sender = false; // The player created the room.
    int opponentId = -1;
    std::string opponent;
    // About the next room to be created.
    bool reChallenge = false;
    bool friendChallenge = false;

    MatchStage stage() const { return {challengeState, sender}; }

    void takeRoom(const backend::RoomDetails& room) {
        roomId = room.roomId;
        sender = room.isCreator;
        opponentId = room.opponentId;
        challengeState = room.stage;
    }

    void resetForSingleGame() {
        multiplayer = false;
        challengeState = MatchStage::noMatch;
        round = 0;
        opponent.clear();
    }
};

// What the match set-up opens with.
struct MatchSetup {
    std::string language;
    int letters = 0;
    backend::RoundResults rounds{};
    bool existingRoom = false;
};

// What the screen between rounds opens with.
struct MatchStanding {
    int bet = 0;
    int letters = 0;
    std::string language;
    backend::RoundResults rounds{};
};
