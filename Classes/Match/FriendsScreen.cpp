/*
 * Sends the ids of the player's social friends to the backend and lists those that come back as
 * players. askForFriends starts the request, onGetMultiplayerStones takes the answer, and
 * matchFriends turns it into the rows that initFriendList builds. A search rebuilds the rows from
 * the kept answer without a new request, while a finished login goes back to askForFriends.
 */
#include "Match/FriendsScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Match/LobbyPopups.h"
#include "Match/NewChallenge.h"
#include "Match/PlayerRow.h"
#include "Widgets/SocialButton.h"
#include "Widgets/TitleBar.h"
#include "controls/ScrollView.h"
#include "controls/TextField.h"
#include "services/Log.h"

using namespace engine;
using backend::SocialNetwork;

namespace {

constexpr int longestSearch = 25;

std::vector<backend::SocialId> getFriendsIds() {
    std::vector<backend::SocialId> ids;
    const auto append = [&ids](SocialNetwork network, const std::vector<SocialFriend>& people) {
        for (const SocialFriend& person : people) {
            // An id that is not a number goes out as 0, which matchFriends never accepts as a
            // match.
            ids.push_back({parseSocialId(person.id), network});
        }
    };
    const Singleton& game = Singleton::getInstance();
    // A network counts only while the game holds a user name for it, so a friend list without one
    // is left out.
    if (!game.getFBUserName().empty()) {
        append(SocialNetwork::Facebook, game.facebookFriends);
    }
    if (!game.getTwitterName().empty()) {
        append(SocialNetwork::Twitter, game.twitterFriends);
    }
    return ids;
}

void backBtnPressed() {
    playClick();
    SceneManager::getInstance().replaceToMultiplayer(MoveDirection::Left);
}

void pressedPlayChallenge(const UserInfo& person) {
    playClick();
    logDebug("You want to challenge with {}", person.name);
    challengeFriend(person.userId, person.name);
}

} // namespace

std::unique_ptr<FriendsScreen> FriendsScreen::createScene() {
    return std::make_unique<FriendsScreen>();
}

FriendsScreen::FriendsScreen() : Screen(AfterError::HomeIfOffline), friendsLayer(addLayer(*this, 1)) {
    addBackground(*this);
    initButtonsAndLabels();
    Singleton::getInstance().logEvent("Enter the FriendsScreen");
    Singleton::getInstance().hideAdMob(true);
}

void FriendsScreen::initButtonsAndLabels() {
    addTitleBar(*this, text("fsTitle"));
    addLogo(*this);
    addBackButton(*this, backBtnPressed);
}

void FriendsScreen::askForFriends() {
    // The ids are gathered inside the function, so they are the ones in Singleton at the moment
    // the request is made, including friends that a login has just delivered.
    lookUp.begin([] { return backend::BackEnd::getInstance().getMultiplayerStones(getFriendsIds()); });
}

void FriendsScreen::onGetMultiplayerStones(const std::vector<backend::User>& users) {
    // When the errand refuses the answer, the screen keeps what it shows.
    if (!lookUp.end()) {
        return;
    }
    logDebug("users amount = {}", users.size());
    const Singleton& game = Singleton::getInstance();
    friends = matchFriends(users, game.facebookFriends, game.twitterFriends);
    // Only this layer is emptied. The background, title bar, logo and back button are children of
    // the screen itself and stay.
    friendsLayer->removeAllChildren();
    // After a login the list is built even when it is empty, because its last row holds the login
    // buttons and the player may still try the other network. Without a login the notice takes the
    // place of both the search bar and the list.
    if (friends.empty() && !reloadAfterLogin) {
        addNobodyNotice(*friendsLayer, text("fsHaventFriends"));
    } else {
        initFriends();
    }
}

void FriendsScreen::initFriends() {
    Sprite* bar = addPicture(*friendsLayer, "white_label.png", window(0.5f, 0.85f));
    const float barHeight = bar->getSize().height;
    // Only the width is stretched. The picture keeps its own height, which also sizes the divider
    // and the text field.
    bar->stretchTo({0.9f * windowWidth(), barHeight});
    addPicture(*friendsLayer, "purple_pixel.png", window(0.15f, 0.85f), {5, 0.9f * barHeight});
    addPicture(*friendsLayer, "searchIcon.png", window(0.1f, 0.85f));

    const TextStyle style = Lettering{Font::Italic, 70, palette::purple}.aligned(Alignment::Left);
    auto* field = addNode<TextField>(*friendsLayer, {window(0.2f, 0.85f), anchor::left},
                                     Size{0.72f * windowWidth(), barHeight}, style, longestSearch);
    field->setPlaceholder(text("fsSearch"), {166, 166, 166});
    field->setOnChange([this](const std::string& wanted) { searchFriend(wanted); });
    initFriendList(friends);
}

void FriendsScreen::searchFriend(const std::string& wanted) {
    // Filters a copy, so that deleting letters from the search brings rows back. Both sides are
    // put in capitals: "an" becomes "AN" and finds "Anna" and "Diana". An empty search is found in
    // every name and shows all friends.
    std::vector<UserInfo> found = friends;
    std::erase_if(found, [&wanted](const UserInfo& person) {
        return upperCased(person.name).find(upperCased(wanted)) == std::string::npos;
    });
    initFriendList(found);
}

void FriendsScreen::initFriendList(const std::vector<UserInfo>& friendsToShow) {
    // The whole list is replaced on each change of the search text, so nothing kept in a row
    // survives typing.
    friendList.remove();
    friendList = friendsLayer->add<ListView>(Size{windowWidth(), 0.8f * windowHeight()});
    for (std::size_t index = 0; index < friendsToShow.size(); ++index) {
        // The index is the place among the rows shown, not the place in the full friend list.
        addFriendRow(index, friendsToShow[index]);
    }
    // The heading and the login row close the list even when no friend matches the search.
    friendList->addRow<HeadingRow>(text("fsSocialFriends"), 100, 0.07f);
    addLoginRow();
}

void FriendsScreen::addFriendRow(std::size_t index, const UserInfo& person) {
    const std::string stones = std::to_string(person.stones) + text("fsStonesAmount");
    auto* row = friendList->addRow<PlayerRow>(
        index, PlayerRow::Content{upperCased(person.name), stones, Font::BlackItalic, person.avatarUrl});
    const char* icon = person.network == SocialNetwork::Facebook ? "facebookRound.png" : "twitterRound.png";
    addPicture(*row, icon, row->at(0.12f, 0.25f))->setScale(0.2f);
    // The button keeps its own copy of the person. The filtered vector in searchFriend is gone
    // once the rows are built, and the full one is replaced by the next answer.
    row->addAction("btn_Play1.png", text("mssPlayBtn"), 0.8f, [person] { pressedPlayChallenge(person); });
}

void FriendsScreen::addLoginRow() {
    const Size size{windowWidth(), PlayerRow::height};
    auto* row = friendList->addRow<Node>(size);
    addPicture(*row, "gray_pixel.png", size.centre(), size);
    const auto addLogin = [&](SocialNetwork network, float x) {
        addNode<SocialButton>(*row, size.at(x, 0.5f), network, text("fsLogin"), 0.55f,
                              [this, network] { pressedLogin(network); });
    };
    addLogin(SocialNetwork::Facebook, 0.25f);
    addLogin(SocialNetwork::Twitter, 0.75f);
}

void FriendsScreen::pressedLogin(SocialNetwork network) {
    playClick();
    // The list stays meanwhile: a login that is cancelled never reports back.
    logInForFriends(*this, network, [this] {
        // Set before the request, since onGetMultiplayerStones reads it to choose between the list
        // and the notice.
        reloadAfterLogin = true;
        askForFriends();
    });
}
