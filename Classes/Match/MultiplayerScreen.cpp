/*
 * Lists the player's rooms, carries out what a row offers and opens the ways to a new challenge.
 * Entering asks the server for the rooms, and the reply rebuilds the list. A tapped row starts
 * rowAction, which can run over several requests: each reply handler either sends the next one
 * with goOn or ends it. Replies that arrive when their errand is not under way are dropped. The
 * search for a named opponent is a second errand of the same kind, and the popups share one
 * handle.
 */
#include "Match/MultiplayerScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Match/Friends.h"
#include "Match/LobbyPopups.h"
#include "Match/NewChallenge.h"
#include "Widgets/TitleBar.h"
#include "services/Log.h"

using namespace engine;
using backend::BackEnd;
using backend::RoomInfo;

namespace {

constexpr int popupZ = 10;
constexpr int notFoundZ = 20;
constexpr int nobody = -1; // As a user id.
// The server's names for the two kinds of search. It answers a vain one with the kind in place of a name.
constexpr auto byEmail = "fb";
constexpr auto byNickname = "gp";

bool isEmail(const std::string& typed) {
    return typed.find('@') != std::string::npos;
}

// Takes the list by value, so the reply it came from keeps the rooms that are dropped here.
std::vector<RoomInfo> withOpponents(std::vector<RoomInfo> rooms) {
    std::erase_if(rooms, [](const RoomInfo& room) { return room.enemyId == nobody; });
    return rooms;
}

// A result of 0 marks a round still to be played: 1, 0, 0 gives round 2. Once the first two are
// decided the answer is 3, whatever the third holds.
int firstOpenRound(const backend::RoundResults& rounds) {
    return rounds[0] == 0 ? 1 : rounds[1] == 0 ? 2 : 3;
}

void goLeaderboard() {
    SceneManager::getInstance().replaceToLeaderBoard(MoveDirection::Left);
}

void createFastGame() {
    playClick();
    challengeAnyone();
}

} // namespace

std::unique_ptr<MultiplayerScreen> MultiplayerScreen::createScene() {
    return std::make_unique<MultiplayerScreen>();
}

MultiplayerScreen::MultiplayerScreen()
    : SideMenuScreen(AfterError::HomeIfOffline), contentLayer(addLayer(*this, 3)),
      listLayer(addLayer(*this, 2)) {
    Singleton& game = Singleton::getInstance();
    addBackground(*this);
    game.playBackgroundMusic(BackgroundMusic::Multiplayer);
    game.multiplayerBadgeAmount = 0;
    // This creates newChallengeButton, which lockButtons uses without a null check, so it belongs
    // in the constructor.
    initButtonsAndLabels();
    initSideMenu({.owner = SideBoardMenu::Multiplayer, .content = {contentLayer, listLayer}});
    game.logEvent("Enter the MultiplayerScreen");
    game.hideAdMob(false);
}

void MultiplayerScreen::initButtonsAndLabels() {
    addTitleBar(*contentLayer, text("msTitle"));
    addButton(*contentLayer, "challenge_logo.png", window(0.9f, 0.95f), goLeaderboard)->setScale(0.4f);
    contentLayer->add<InfoBar>();
    addLabel(*contentLayer, text("msNewChallengeLabel"), {Font::Bold, 50, palette::cherry},
             {window(0.05f, 0.79f), anchor::left});
    newChallengeButton = addButton(*contentLayer, "btnNewChallenge.png", window(0.5f, 0.72f),
                                   [this] { pressedNewChallenge(); });
    addLabel(*newChallengeButton, text("msNewChallengeBtn"), {Font::Regular, 75, palette::cream},
             newChallengeButton->getSize().centre());
}

void MultiplayerScreen::pressedSideboard() {
    SideMenuScreen::pressedSideboard();
    Singleton::getInstance().playBackgroundMusic(BackgroundMusic::Home);
}

// Switches the new-challenge button alone. The rows are guarded by rowAction instead.
void MultiplayerScreen::lockButtons(bool lock) {
    logDebug("buttons {}", lock ? "locked" : "unlocked");
    newChallengeButton->setEnabled(!lock);
}

void MultiplayerScreen::updateRooms() {
    // Set before the wait for the server, so that a refill in the meantime does not ask a second
    // time.
    roomsAsked = true;
    whenServerIsFree([this] {
        if (BackEnd::getInstance().getMultiplayerGames()) {
            return;
        }
        // The request was not sent, so no reply will clear the flag. Left set, it would keep
        // refill from asking again.
        roomsAsked = false;
        SceneManager& scenes = SceneManager::getInstance();
        // While the sign-in is under way a refusal means nothing: its end asks again.
        if (scenes.hasSignInEnded()) {
            scenes.showAWSError();
        }
    });
}

void MultiplayerScreen::refill() {
    // The end of a sign-in may have asked already.
    if (!roomsAsked) {
        updateRooms();
    }
}

void MultiplayerScreen::onGetRooms(const std::vector<RoomInfo>& newInvites,
                                   const std::vector<RoomInfo>& newGames) {
    roomsAsked = false;
    invites = withOpponents(newInvites);
    games = withOpponents(newGames);
    // A skip ends with this list as its last reply, so its errand is closed here.
    rowAction.end();
    initChallengesList();
    // An invite that was declined has returned its stake, and no other reply would tell.
    askForBalances(*this);
}

// Builds the list anew from invites and games, so a change to either vector shows after a call to
// this.
void MultiplayerScreen::initChallengesList() {
    listLayer->removeAllChildren();
    listLayer->add<RoomList>(
        invites, games, [this](RoomAction action, const RoomRow& row) { pressedRowButton(action, row); });
}

void MultiplayerScreen::pressedRowButton(RoomAction action, const RoomRow& row) {
    // One row action at a time: pendingRoomId and the shared match state have room for a single
    // one.
    if (rowAction.isPending()) {
        return;
    }
    playClick();
    pendingRoomId = row.room.roomId;
    // The closure holds its own copies of the action and the row, since both parameters are
    // references that may be gone when it runs.
    rowAction.begin([action, row] { return action(row); });
}

// The last reply of a play and of a finish. A match that is over goes to its progression, an open
// one to the set-up.
void MultiplayerScreen::onGetRoomInfo(const backend::RoomDetails& room) {
    if (!rowAction.end()) {
        return;
    }
    SceneManager& scenes = SceneManager::getInstance();
    // Checked before takeRoom, so that a length the game cannot play leaves the match state as it
    // was.
    if (!backend::isWordLength(room.letters)) {
        scenes.showAWSError();
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    match.takeRoom(room);
    // The stage is read after takeRoom has filled in the match, and the round is worked out from
    // the results in the reply.
    match.round = firstOpenRound(room.rounds);
    if (match.stage().isOver()) {
        scenes.replaceToMatchProgression(
            MoveDirection::Right,
            {.bet = room.bet, .letters = room.letters, .language = room.language, .rounds = room.rounds});
    } else {
        // With existingRoom set, the set-up starts the room as it is and lets the player change
        // neither length nor language.
        scenes.replaceToMultiplayerSettings(MoveDirection::Right, {.language = room.language,
                                                                   .letters = room.letters,
                                                                   .rounds = room.rounds,
                                                                   .existingRoom = true});
    }
}

void MultiplayerScreen::onSkipMultiplayerGame(const backend::TurnResult& turn) {
    if (!rowAction.isOnItsWay()) {
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    match.seed = turn.seed;
    match.challengeState = turn.stage;
    // The skip has changed the room, so the errand goes on with a fresh list and stays pending
    // until onGetRooms. Other rows do not react until then.
    rowAction.goOn(BackEnd::getInstance().getMultiplayerGames());
}

void MultiplayerScreen::onCloseRoom(bool finished) {
    if (!rowAction.isOnItsWay()) {
        return;
    }
    // The reply does not say which room or list it concerns. The room is known from pendingRoomId,
    // and both lists are searched for it.
    for (std::vector<RoomInfo>* rooms : {&invites, &games}) {
        std::erase_if(*rooms, [this](const RoomInfo& room) { return room.roomId == pendingRoomId; });
    }
    if (finished) {
        // The room of a finished match is asked for once more, and onGetRoomInfo then leaves the
        // lobby. A cancelled one just vanishes from the list, with no new request for the rooms.
        rowAction.goOn(BackEnd::getInstance().getRoomInfo(pendingRoomId));
    } else {
        rowAction.end();
        initChallengesList();
    }
}

// The kind of request is ignored: whichever failed, the rooms may be asked for again and both
// errands are told.
void MultiplayerScreen::onRequestFailed(backend::requests_enum) {
    roomsAsked = false;
    search.fail();
    rowAction.fail();
}

void MultiplayerScreen::onRowActionFailed() {
    // The row may be of a room that the opponent has cancelled since.
    if (Singleton::getInstance().isOnline()) {
        updateRooms();
    }
}

void MultiplayerScreen::pressedNewChallenge() {
    playClick();
    popup = addAt<NewChallengePopup>(
        popupZ, createFastGame, [this] { createSocialGame(); }, [this] { createEmailGame(); },
        [this] { closePopup(); });
}

// Plays the click itself, so the handlers that begin with it play none of their own.
void MultiplayerScreen::closePopup() {
    playClick();
    popup.remove();
}

void MultiplayerScreen::createSocialGame() {
    closePopup();
    logDebug("Pressed create Social Game");
    const Singleton& game = Singleton::getInstance();
    // A name from either network is enough to go straight to the friends.
    if (game.getFBUserName().empty() && game.getTwitterName().empty()) {
        showLoginPopup();
    } else {
        openFriends();
    }
}

void MultiplayerScreen::showLoginPopup() {
    Singleton::getInstance().dataLoaded = false;
    const auto pressedLogin = [this](backend::SocialNetwork network) {
        logInForFriends(*this, network, [this] { openFriends(); });
    };
    popup = addAt<SocialLoginPopup>(popupZ, pressedLogin, [this] { closePopup(); });
}

void MultiplayerScreen::openFriends() {
    // After a login the login popup may still be open. Coming from createSocialGame it is closed
    // already.
    popup.remove();
    SceneManager::getInstance().replaceToFriends(MoveDirection::Right);
}

void MultiplayerScreen::createEmailGame() {
    closePopup();
    logDebug("Pressed create Email Game");
    popup = addAt<FindEmailPopup>(
        popupZ, [this](const std::string& typed) { searchText = typed; }, [this] { playWithFindedUser(); },
        [this] { closePopup(); });
}

void MultiplayerScreen::playWithFindedUser() {
    playClick();
    if (!searchText.empty()) {
        // The text is copied when the search begins, so typing on does not alter what is looked
        // for. Text with an @ in it is searched as an e-mail address, other text as a nickname.
        search.begin([wanted = searchText] {
            return BackEnd::getInstance().findUser(wanted, isEmail(wanted) ? byEmail : byNickname);
        });
    }
}

void MultiplayerScreen::onFindOpponent(const backend::Opponent& opponent) {
    if (!search.end()) {
        return;
    }
    if (opponent.userId == nobody) {
        logDebug("no find such user");
        // Here the name is not a person's but the kind of search, and it selects the wording of
        // the notice.
        cantFindOpponent(opponent.name);
    } else {
        challengeFriend(opponent.userId, opponent.name);
    }
}

void MultiplayerScreen::cantFindOpponent(const std::string& type) {
    closePopup();
    // Undone in goBackToMainScreen, the callback of the notice. A way of closing the notice that
    // bypassed it would leave the button disabled.
    lockButtons(true);
    popup = addAt<NotFoundNotice>(notFoundZ, type == byEmail, [this] { goBackToMainScreen(); });
}

void MultiplayerScreen::goBackToMainScreen() {
    popup.remove();
    lockButtons(false);
}
