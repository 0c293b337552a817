/*
 * Changes the screens and hands the back end's answers to the screen that can use them. Each
 * replaceTo method builds a scene and sends it through _spscificReplaceScene(), the one place that
 * frees held uploads and refuses any change after a ban. Answers mostly go through deliver(),
 * which drops them when the running screen is of another class. Where an answer also touches
 * shared progress, such as the achievements, that is updated outside deliver(), so it holds
 * whichever screen is running.
 */
#include "Core/SceneManager.h"

#include "Core/BanScreen.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Engine.h"
#include "Home/CreditsScreen.h"
#include "Home/HomeScreen.h"
#include "Home/SettingsScreen.h"
#include "Home/TutorialScreen.h"
#include "Match/FriendsScreen.h"
#include "Match/MatchProgressionScreen.h"
#include "Match/MultiplayerScreen.h"
#include "Match/MultiplayerSettingsScreen.h"
#include "Play/GameOverScreen.h"
#include "Play/GameScreen.h"
#include "Play/Stations.h"
#include "Progress/AchievementsScreen.h"
#include "Progress/BonusScreen.h"
#include "Progress/LeaderboardScreen.h"
#include "Widgets/SideMenuScreen.h"
#include "Widgets/TextWrapping.h"
#include "services/Log.h"
#include "services/Services.h"

#include <fmt/format.h>

using namespace engine;
using backend::BackEnd;

namespace {

constexpr float slideSeconds = 0.6f;
// Letters of a line in a notice.
constexpr std::size_t noticeLineWidth = 42;

// A refusal that the player can do something about, and the text that says what.
struct ExplainedRefusal {
    backend::ErrorCode code;
    const char* textKey;
};
// showAWSError() searches this table, and a code without a row gets the general text. A new row is
// all it takes to explain another refusal.
constexpr std::array explainedRefusals{
    ExplainedRefusal{backend::ErrorCode::TooManyChallenges, "smTooManyChallenges"},
};

// A screen that is about to be replaced no longer counts: whatever it started would go with it.
template <typename Receiver>
Receiver* running() {
    // Gives null when there is no settled scene as well as when it is of another class. Asking for
    // a base class such as Screen also finds the screens derived from it.
    return dynamic_cast<Receiver*>(stage().getSettledScene());
}

// Calls the operation when the running screen is of its class.
template <typename Receiver, typename... Parameters, typename... Arguments>
void deliver(void (Receiver::*operation)(Parameters...), const Arguments&... arguments) {
    // The parameters and the arguments are deduced separately, so an argument only has to convert
    // to what the operation takes.
    if (Receiver* screen = running<Receiver>()) {
        (screen->*operation)(arguments...);
    }
}

} // namespace

SceneManager& SceneManager::getInstance() {
    return services().instance<SceneManager>();
}

// Frees the uploads before looking at the scene or the ban, so they go out even when the change
// itself is refused. A null scene leaves the running one in place.
void SceneManager::_spscificReplaceScene(std::unique_ptr<Scene> scene, Slide from) {
    // A round that its result screen held back goes whichever way the player leaves.
    if (running<GameOverScreen>()) {
        BackEnd::getInstance().releaseUploads();
    }
    if (scene && !banned) {
        // Without a side the change is immediate: the time is 0, and Side::Right only fills the
        // parameter.
        stage().replaceScene(std::move(scene), from ? slideSeconds : 0, from.value_or(Side::Right));
    }
}

void SceneManager::replaceToSplash() {
    // showMergeAccountsWindow() reads this, so that it brings in the splash only if no home screen
    // was asked for before.
    homeShown = true;
    _spscificReplaceScene(HomeScreen::createScene(true));
}

void SceneManager::replaceToHome(Slide from) {
    homeShown = true;
    _spscificReplaceScene(HomeScreen::createScene(false), from);
}

void SceneManager::replaceToTutorial() {
    _spscificReplaceScene(TutorialScreen::createScene());
}

// Returns false, and stays on the running screen, when there is no dictionary for the language and
// length. The back end has been given the new language and letter count by then, and they are not
// put back.
bool SceneManager::replaceToGame(Slide from, const std::string& language, int letters) {
    BackEnd& backEnd = BackEnd::getInstance();
    backEnd.setLanguage(language);
    backEnd.setLetters(letters);
    // Compares what the back end reports after the setters with what was asked for, so a
    // dictionary is reused only if both really match.
    const bool held =
        backEnd.hasDictionary() && backEnd.getLanguage() == language && backEnd.getLetters() == letters;
    // The length is checked first, so nothing is read from the device for a number of letters that
    // no dictionary has.
    if (!held && !(backend::isWordLength(letters) && backEnd.loadDictionaryFromDevice())) {
        return false;
    }
    _spscificReplaceScene(GameScreen::createScene(backEnd.getCurrentDictionary()), from);
    return true;
}

void SceneManager::replaceToSettings(Slide from) {
    _spscificReplaceScene(SettingsScreen::createScene(), from);
}

void SceneManager::replaceToCredits(Slide from) {
    _spscificReplaceScene(CreditsScreen::createScene(), from);
}

void SceneManager::replaceToMultiplayer(Slide from) {
    _spscificReplaceScene(MultiplayerScreen::createScene(), from);
}

void SceneManager::replaceToMultiplayerSettings(Slide from, const MatchSetup& setup) {
    _spscificReplaceScene(MultiplayerSettingsScreen::createScene(setup), from);
}

void SceneManager::replaceToMatchProgression(Slide from, const MatchStanding& standing) {
    _spscificReplaceScene(MatchProgressionScreen::createScene(standing), from);
}

void SceneManager::replaceToFriends(Slide from) {
    _spscificReplaceScene(FriendsScreen::createScene(), from);
}

void SceneManager::replaceToLeaderBoard(Slide from) {
    _spscificReplaceScene(LeaderboardScreen::createScene(), from);
}

void SceneManager::replaceToAchievements(Slide from) {
    _spscificReplaceScene(AchievementsScreen::createScene(), from);
}

void SceneManager::replaceToBonus(Slide from) {
    _spscificReplaceScene(BonusScreen::createScene(), from);
}

void SceneManager::goBackFromSideboard() {
    // The side menu is its own kind of scene and knows by itself how to return, so only it is
    // asked.
    if (auto* screen = running<SideMenuScreen>()) {
        screen->pressedSideboard();
    } else {
        logDebug("no such scene to come back!");
    }
}

void SceneManager::updateMutliplayerScreen() {
    deliver(&MultiplayerScreen::updateRooms);
}

void SceneManager::showMergeAccountsWindow() {
    deliver(&HomeScreen::showMergeAccountsWindow);
    // After a start from a push message there is no splash to make the offer, and the sign-in waits for it.
    if (running<MultiplayerScreen>() && !homeShown) {
        replaceToSplash();
    }
}

void SceneManager::showNotice(const std::string& message) {
    // When no such screen is running, the posted call makes this same test again later, and puts
    // the notice off again if need be. It captures a copy of the message, since the caller's text
    // may be gone by then.
    if (auto* screen = running<Screen>()) {
        screen->showNotice(wrapParagraphs(message, noticeLineWidth));
    } else {
        // The tutorial and the credits have no popup, and a screen that is sliding in is not running yet.
        Engine::current().post([message] { SceneManager::getInstance().showNotice(message); });
    }
}

void SceneManager::onRequestFailed(backend::requests_enum request) {
    if (request == backend::requests_enum::SendAchievements) {
        // Done before the screen hears of the failure, so that it finds the stations already put
        // back. The claim is withdrawn even when no screen is listening.
        Singleton::getInstance().achievements.withdrawClaim();
    }
    deliver(&Screen::onRequestFailed, request);
    if (!banned) {
        Singleton::getInstance().onRequestFailed(request);
    }
}

void SceneManager::showBan() {
    _spscificReplaceScene(std::make_unique<BanScreen>());
    // Set only after the change above, which would otherwise refuse the ban screen too. From here
    // on no other screen can replace it.
    banned = true;
    Singleton::getInstance().hideAdMob(true);
}

// For failures without a code of their own. Missing has no row in the table of explained refusals,
// so the text is one of the two general ones.
void SceneManager::showAWSError() {
    showAWSError(backend::ErrorCode::Missing);
}

void SceneManager::showAWSError(backend::ErrorCode code) {
    auto* screen = running<Screen>();
    if (!screen) {
        return;
    }
    // The device has a network but the back end is not connected. This case comes before the
    // explained refusals: TooManyChallenges gives "smTooManyChallenges" only while the back end is
    // connected, and "smAWSErrorText_2" otherwise.
    const bool withButtons = Singleton::getInstance().connected() && !BackEnd::getInstance().isConnected();
    const auto* refusal = std::ranges::find(explainedRefusals, code, &ExplainedRefusal::code);
    const char* key = withButtons                          ? "smAWSErrorText_2"
                      : refusal != explainedRefusals.end() ? refusal->textKey
                                                           : "smAWSErrorText_1";
    screen->showAWSError(text(key), withButtons);
}

// The code plays no part: the running screen alone decides where the player goes. The result
// screen leads home, the friends lead back to the lobby, and any other screen stays.
void SceneManager::alertHandlerInGameOver(backend::ErrorCode) {
    if (running<GameOverScreen>()) {
        replaceToHome();
    } else if (running<FriendsScreen>()) {
        replaceToMultiplayer();
    }
}

void SceneManager::signInPostponed() {
    showNotice(text("smSignInPostponed"));
}

void SceneManager::onServerAnswersAgain() {
    deliver(&Screen::onServerAnswersAgain);
}

void SceneManager::setLoggedGC(bool loggedIn, const std::string&) {
    // Only the home screen reflects the sign-in. If the player has moved on, the outcome is
    // dropped here.
    auto* home = running<HomeScreen>();
    if (!home) {
        return;
    }
    // Closing the error builds a new home screen, so a reminder under it would be used up unseen.
    if (!loggedIn && !home->isAWSErrorPanelShowed() && Singleton::getInstance().isTimeShowNotLoggedPopup()) {
        home->showNotLoggedPopup();
    } else {
        home->showAllButtons();
    }
    // Follows both branches, so the buttons are released whether the reminder was shown or not.
    home->lockButtons(false);
}

void SceneManager::loadDictionaries() {
    // Set before the screens are told, so that whatever they do in response already finds the
    // sign-in ended.
    signInEnded = true;
    deliver(&HomeScreen::loadDictionaries);
    // A lobby that a push message opened has not been able to ask for its rooms until now.
    updateMutliplayerScreen();
}

void SceneManager::dictionaryNotSaved() {
    deliver(&Screen::onDictionaryNotSaved);
}

// Home, settings and the turn screens can each be waiting for a dictionary. The turn screens get
// only the outcome, without the message.
void SceneManager::dictionaryLoaded(bool ok, const std::string& message) {
    deliver(&HomeScreen::dictionaryLoaded, ok, message);
    deliver(&SettingsScreen::onFinish, ok, message);
    deliver(&TurnScreen::onLoadDictionary, ok);
}

void SceneManager::updateLogoutButton() {
    deliver(&SettingsScreen::updateLogoutButton);
}

void SceneManager::onLinkRefused(backend::SocialNetwork network, std::uint64_t id) {
    // Forgets the account first and on any screen, so the settings screen is told when the refused
    // account is already gone.
    Singleton::getInstance().forgetRefusedAccount(network, id);
    deliver(&SettingsScreen::onLinkRefused, network);
}

void SceneManager::onSendGame(const backend::Upload& upload, const backend::GameCounters& counters) {
    // Claims the stations outside deliver(), so a finished game counts even if the player has left
    // its screen. The claim goes to the game screen; the result screen gets just the key, which
    // names the upload that was answered.
    const StationClaim claim = claimStations(gameStations(upload.measured, counters));
    deliver(&GameScreen::onSendGame, upload.key, claim);
    deliver(&GameOverScreen::onSendGame, upload.key);
}

void SceneManager::onSendRound(const backend::Upload& upload, const backend::RoundResult& result) {
    // Like onSendGame(), but the counters come from the round's result, and it is the result
    // screen that receives the claim.
    const StationClaim claim = claimStations(roundStations(result));
    deliver(&GameOverScreen::onSendRound, upload.key, result, claim);
}

// Expects at least one count above 0, as the notice would otherwise be empty. With 2 damaged and 1
// unreadable it shows two paragraphs with a blank line between them, however high the counts are.
// Only the first unreadable file is named.
void SceneManager::onUploadsUnread(const backend::UnreadUploads& unread) {
    std::vector<std::string> parts;
    if (unread.damaged > 0) {
        parts.push_back(text("smUploadsDamaged"));
    }
    if (unread.unreadable > 0) {
        parts.push_back(text("smUploadsUnreadable") + "\n" + unread.firstUnreadable.string());
    }
    showNotice(fmt::format("{}", fmt::join(parts, "\n\n")));
}

void SceneManager::onUploadRefused(const backend::Upload& upload) {
    // The notice may have to wait for a screen with a popup, while the result screen below is told
    // at once or not at all.
    showNotice(text("smUploadRefused"));
    deliver(&GameOverScreen::onUploadRefused, upload.key);
}

void SceneManager::onUploadPostponed(const backend::Upload& upload) {
    deliver(&GameScreen::onUploadPostponed, upload.key);
    deliver(&GameOverScreen::onUploadPostponed, upload.key);
}

void SceneManager::onSendAchievements() {
    // Settles the claim before the screens are told, so they read the confirmed stages. Without a
    // current user there is nothing to compare with, and the claim stays open.
    if (const backend::User* user = BackEnd::getInstance().GetCurrentUser()) {
        Singleton::getInstance().achievements.confirmClaim(user->achievements);
    }
    deliver(&GameScreen::onSendAchievements);
    deliver(&GameOverScreen::onSendAchievements);
}

void SceneManager::onApproveAchievement() {
    deliver(&AchievementsScreen::onApproveAchievement);
}

void SceneManager::onSendBonuses() {
    deliver(&BonusScreen::onSendBonuses);
    deliver(&GameOverScreen::onSendBonuses);
}

// Both screens can show a definition, and the one that is running gets it.
void SceneManager::updateWordDefinition(const std::string& definition) {
    deliver(&AchievementsScreen::showWordDefinition, definition);
    deliver(&GameOverScreen::showWordDefinition, definition);
}

void SceneManager::updateLeaderboard(const backend::LeaderboardPage& page) {
    deliver(&LeaderboardScreen::initLeaderboard, page);
}

void SceneManager::updateLeaderboardStatistic(const backend::PlayerStatistics& statistics) {
    deliver(&LeaderboardScreen::initStatisticData, statistics);
}

// The player's own progress belongs to the achievements, while updateLeaderboardStatistic() feeds
// the leaderboard.
void SceneManager::updateUserStatistic(const backend::GameProgress& progress) {
    deliver(&AchievementsScreen::setStatisticData, progress);
}

void SceneManager::updateMultiplayerRooms(const std::vector<backend::RoomInfo>& invites,
                                          const std::vector<backend::RoomInfo>& games) {
    deliver(&MultiplayerScreen::onGetRooms, invites, games);
}

void SceneManager::updateRoomInfo(const backend::RoomDetails& room) {
    deliver(&MultiplayerScreen::onGetRoomInfo, room);
    deliver(&GameOverScreen::onGetRoomInfo, room);
}

// An opponent picked at random goes to the match set-up. One that was searched for goes to the
// lobby, through onFindOpponent().
void SceneManager::updateRandomPlayer(const backend::Opponent& opponent) {
    deliver(&MultiplayerSettingsScreen::onGetRandomPlayer, opponent);
}

void SceneManager::onFindOpponent(const backend::Opponent& opponent) {
    deliver(&MultiplayerScreen::onFindOpponent, opponent);
}

void SceneManager::onCreateRoom(int roomId) {
    deliver(&MultiplayerSettingsScreen::onCreateRoom, roomId);
}

void SceneManager::onStartMultiplayerGame(const backend::TurnResult& turn) {
    deliver(&TurnScreen::onStartMultiplayerGame, turn);
}

// The lobby gets only the turn out of the result, as the answer to a skipped round. Results of
// uploaded rounds come through onSendRound().
void SceneManager::onSendMultiplayerGame(const backend::RoundResult& result) {
    deliver(&MultiplayerScreen::onSkipMultiplayerGame, result.turn);
}

void SceneManager::onCloseRoom(bool finished) {
    deliver(&MultiplayerScreen::onCloseRoom, finished);
}

void SceneManager::updateMultiplayerStones(const std::vector<backend::User>& users) {
    deliver(&FriendsScreen::onGetMultiplayerStones, users);
}
