#pragma once

#include "AWS/BackEnd/Results.h"
#include "Match/RoomList.h"
#include "Widgets/Errand.h"
#include "Widgets/InfoBar.h"
#include "Widgets/SideMenuScreen.h"

// The lobby, the hub of matches. It lists the player's invites and current games, carries out what their rows
// offer, and leads to a new challenge and to the leaderboard.
class MultiplayerScreen : public SideMenuScreen {
public:
    static std::unique_ptr<MultiplayerScreen> createScene();
    MultiplayerScreen();

    void onEntered() override { updateRooms(); }
    void pressedSideboard() override;
    void lockButtons(bool lock) override;
    void updateRooms();

    void onGetRooms(const std::vector<backend::RoomInfo>& newInvites,
                    const std::vector<backend::RoomInfo>& newGames);
    void onGetRoomInfo(const backend::RoomDetails& room);
    void onSkipMultiplayerGame(const backend::TurnResult& turn);
    void onCloseRoom(bool finished);
    void onFindOpponent(const backend::Opponent& opponent);
    void onRequestFailed(backend::requests_enum request) override;

private:
    void refill() override;
    bool ignoresSwipes() const override { return rowAction.isPending(); }
    void initButtonsAndLabels();
    void initChallengesList();
    void pressedRowButton(RoomAction action, const RoomRow& row);
    void onRowActionFailed();

    void pressedNewChallenge();
    void createSocialGame();
    void showLoginPopup();
    void openFriends();
    void createEmailGame();
    void playWithFindedUser();
    void cantFindOpponent(const std::string& type);
    void goBackToMainScreen();
    void closePopup();

    std::vector<backend::RoomInfo> invites;
    std::vector<backend::RoomInfo> games;
    bool roomsAsked = false; // And not answered yet.
    Errand rowAction{*this, [this] { onRowActionFailed(); }};
    int pendingRoomId = -1; // Of the last row action.
    Errand search{*this};
    std::string searchText;

    engine::Layer* contentLayer;
    engine::Layer* listLayer;
    engine::Button* newChallengeButton = nullptr;
    engine::Handle<engine::Node> popup;
};
