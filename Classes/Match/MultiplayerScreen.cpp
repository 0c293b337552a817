#include "Match/MultiplayerScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Match/Friends.h"
#include "Match/LobbyPopups.h"
#include "Match/MatchStage.h"
#include "Match/NewChallenge.h"
#include "Widgets/TitleBar.h"
#include "services/Log.h"

using namespace engine;
using backend::BackEnd;
using backend::RoomInfo;

namespace {

constexpr int popupZ = 10;
// The server's names for the two kinds of search. It answers a vain one with the kind in place of a name.
constexpr auto byEmail = "fb";
constexpr auto byNickname = "gp";

bool isEmail(const std::string& typed) {
    return typed.find('@') != std::string::npos;
}

std::vector<RoomInfo> withOpponents(std::vector<RoomInfo> rooms) {
    std::erase_if(rooms, [](const RoomInfo& room) { return room.enemyId == -1; });
    return rooms;
}

int firstOpenRound(const backend::RoundResults& rounds) {
    return rounds[0] == 0 ? 1 : rounds[1] == 0 ? 2 : 3;
}

bool sendRowAction(RoomAction action, const RoomInfo& room) {
    BackEnd& backEnd = BackEnd::getInstance();
    MatchState& match = Singleton::getInstance().match;
    switch (action) {
    case RoomAction::Play:
        match.multiplayer = true;
        match.seed = room.seed;
        match.opponent = room.name;
        return backEnd.getRoomInfo(room.roomId);
    case RoomAction::Cancel:
        match.challengeState = MatchStage::noMatch;
        return backEnd.closeRoom(room.roomId, false);
    case RoomAction::Skip:
        match.multiplayer = true;
        match.challengeState = room.stage;
        match.sender = room.isYour;
        return backEnd.skipMultiplayerGame(room.roomId, MatchStage{room.stage, room.isYour}.afterTurn(),
                                           room.language, room.letters);
    case RoomAction::Finish: match.opponent = room.name; return backEnd.closeRoom(room.roomId, true);
    }
    return false;
}

} // namespace

std::unique_ptr<MultiplayerScreen> MultiplayerScreen::createScene() {
    return std::make_unique<MultiplayerScreen>();
}

MultiplayerScreen::MultiplayerScreen()
    : SideMenuScreen(AfterError::HomeIfOffline), contentLayer(addLayer(*this, 3)),
      listLayer(addLayer(*this, 2)) {
    Singleton& state = Singleton::getInstance();
    addBackground(*this);
    state.playBackgroundMusic(BackgroundMusic::Multiplayer);
    state.multiplayerBadgeAmount = 0;
    initButtonsAndLabels();
    initSideMenu({.owner = SideBoardMenu::Multiplayer, .content = {contentLayer, listLayer}});
    state.logEvent("Enter the MultiplayerScreen");
    state.hideAdMob(false);
}

void MultiplayerScreen::initButtonsAndLabels() {
    addTitleBar(*contentLayer, text("msTitle"));
    addButton(*contentLayer, "challenge_logo.png", window(0.9f, 0.95f), [] {
        SceneManager::getInstance().replaceToLeaderBoard(MoveDirection::Left);
    })->setScale(0.4f);
    infoBar = contentLayer->add<InfoBar>();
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

void MultiplayerScreen::lockButtons(bool lock) {
    logDebug("buttons {}", lock ? "locked" : "unlocked");
    newChallengeButton->setEnabled(!lock);
}

void MultiplayerScreen::updateRooms() {
    whenServerIsFree([] { BackEnd::getInstance().getMultiplayerGames(); });
}

void MultiplayerScreen::onGetRooms(const std::vector<RoomInfo>& newInvites,
                                   const std::vector<RoomInfo>& newGames) {
    invites = withOpponents(newInvites);
    games = withOpponents(newGames);
    rowAction.end();
    initChallengesList();
    // The news may be a match that was won or an invite that was declined, and both pay.
    askForBalances(*this);
}

void MultiplayerScreen::initChallengesList() {
    listLayer->removeAllChildren();
    listLayer->add<RoomList>(
        invites, games, [this](RoomAction action, const RoomInfo& room) { pressedRowButton(action, room); });
}

void MultiplayerScreen::pressedRowButton(RoomAction action, const RoomInfo& room) {
    if (rowAction.isPending()) {
        return;
    }
    playClick();
    logDebug("Pressed a button of room {}", room.roomId);
    pendingRoomId = room.roomId;
    rowAction.begin([action, room] { return sendRowAction(action, room); });
}

void MultiplayerScreen::onGetRoomInfo(const backend::RoomDetails& room) {
    if (!rowAction.end()) {
        return;
    }
    SceneManager& scenes = SceneManager::getInstance();
    if (!backend::isWordLength(room.letters)) {
        scenes.showAWSError();
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    match.roomId = room.roomId;
    match.sender = room.isCreator;
    match.opponentId = room.opponentId;
    match.challengeState = room.stage;
    match.round = firstOpenRound(room.rounds);
    if (MatchStage{room.stage}.isOver()) {
        scenes.replaceToMatchProgression(
            MoveDirection::Right,
            {.bet = room.bet, .letters = room.letters, .language = room.language, .rounds = room.rounds});
    } else {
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
    rowAction.goOn(BackEnd::getInstance().getMultiplayerGames());
}

void MultiplayerScreen::onCloseRoom(bool finished, const backend::Balances& balances) {
    Singleton::getInstance().balances = balances;
    infoBar->refresh();
    if (!rowAction.isOnItsWay()) {
        return;
    }
    for (std::vector<RoomInfo>* rooms : {&invites, &games}) {
        std::erase_if(*rooms, [this](const RoomInfo& room) { return room.roomId == pendingRoomId; });
    }
    if (finished) {
        rowAction.goOn(BackEnd::getInstance().getRoomInfo(pendingRoomId));
    } else {
        rowAction.end();
        initChallengesList();
    }
}

void MultiplayerScreen::onRequestFailed(backend::requests_enum) {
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
    const auto createFastGame = [] {
        playClick();
        challengeAnyone();
    };
    popup = addAt<NewChallengePopup>(
        popupZ, createFastGame, [this] { createSocialGame(); }, [this] { createEmailGame(); },
        [this] { closePopup(); });
}

void MultiplayerScreen::closePopup() {
    playClick();
    popup.remove();
}

void MultiplayerScreen::createSocialGame() {
    closePopup();
    logDebug("Pressed create Social Game");
    const auto openFriends = [this] {
        popup.remove();
        SceneManager::getInstance().replaceToFriends(MoveDirection::Right);
    };
    Singleton& state = Singleton::getInstance();
    if (!state.getFBUserName().empty() || !state.getTwitterName().empty()) {
        openFriends();
        return;
    }
    state.dataLoaded = false;
    const auto pressedLogin = [this, openFriends](backend::SocialNetwork network) {
        logInForFriends(*this, network, openFriends);
    };
    popup = addAt<SocialLoginPopup>(popupZ, pressedLogin, [this] { closePopup(); });
}

void MultiplayerScreen::createEmailGame() {
    closePopup();
    logDebug("Pressed create Email Game");
    popup = addAt<FindPlayerPopup>(
        popupZ, [this](const std::string& typed) { searchText = typed; }, [this] { playWithFindedUser(); },
        [this] { closePopup(); });
}

void MultiplayerScreen::playWithFindedUser() {
    playClick();
    if (!searchText.empty()) {
        search.begin([wanted = searchText] {
            return BackEnd::getInstance().findUser(wanted, isEmail(wanted) ? byEmail : byNickname);
        });
    }
}

void MultiplayerScreen::onFindOpponent(const backend::Opponent& opponent) {
    if (!search.end()) {
        return;
    }
    if (opponent.userId != -1) {
        challengeFriend(opponent.userId, opponent.name);
        return;
    }
    logDebug("no find such user");
    closePopup();
    popup = addAt<NotFoundNotice>(2 * popupZ, opponent.name == byEmail, [this] { popup.remove(); });
}
