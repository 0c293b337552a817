#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "Widgets/Screen.h"

class MultiplayerScreen : public Screen {
public:
    static std::unique_ptr<MultiplayerScreen> createScene() { return std::make_unique<MultiplayerScreen>(); }
    void updateRooms() {}
    void onGetRooms(const std::vector<backend::RoomInfo>&, const std::vector<backend::RoomInfo>&) {}
    void onGetRoomInfo(const backend::RoomDetails&) {}
    void onFindOpponent(const backend::Opponent&) {}
    void onSkipMultiplayerGame(const backend::TurnResult&) {}
    void onCloseRoom(bool, const backend::Balances&) {}
};
