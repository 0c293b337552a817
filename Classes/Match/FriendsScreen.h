/*
 * Keeps the last answer apart from the list node, so that searching needs no new request.
 * Entering, refilling and a finished login all go through askForFriends, and either the answer or
 * the failure reaches the same errand.
 */
#pragma once

#include "Match/Friends.h"
#include "Widgets/Errand.h"
#include "Widgets/Screen.h"

namespace engine {
class ListView;
}

// Lists the player's Facebook and Twitter friends who also play, to be searched by name and challenged.
class FriendsScreen : public Screen {
public:
    static std::unique_ptr<FriendsScreen> createScene();
    FriendsScreen();

    void onEntered() override { askForFriends(); }
    void onGetMultiplayerStones(const std::vector<backend::User>& users);
    void onRequestFailed(backend::requests_enum) override { lookUp.fail(); }

private:
    void refill() override { askForFriends(); }
    void initButtonsAndLabels();
    void initFriends();
    void initFriendList(const std::vector<UserInfo>& friendsToShow);
    void searchFriend(const std::string& wanted);
    void addFriendRow(std::size_t index, const UserInfo& person);
    void addLoginRow();
    void pressedLogin(backend::SocialNetwork network);
    void askForFriends();

    // The full result of the last accepted answer; a search never changes it.
    std::vector<UserInfo> friends;
    // Once set it stays set for the life of the screen.
    bool reloadAfterLogin = false;
    Errand lookUp{*this};

    engine::Layer* friendsLayer;
    engine::Handle<engine::ListView> friendList;
};
