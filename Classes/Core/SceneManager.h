#pragma once

#include "AWS/BackEnd/ResultListener.h"
#include "Core/MatchState.h"
#include "scene/Stage.h"

#include <memory>
#include <optional>
#include <string>

// The side that a new screen slides in from.
using MoveDirection = engine::Side;

// Changes screens, and hands the server's results and errors to the one that is running. There is no history:
// every move names its target and builds it afresh. A result that the running screen has no use for is
// dropped, and so is any that arrives while the screen is changing; only the stations of an acknowledged
// upload are claimed in any case.
class SceneManager : public backend::ResultListener {
public:
    // With a direction the new screen slides in; without one it is there at the next frame.
    using Slide = std::optional<MoveDirection>;

    static SceneManager& getInstance();

    // The home screen with the splash in front of it.
    void replaceToSplash();
    void replaceToHome(Slide from = {});
    void replaceToTutorial();
    void replaceToSettings(Slide from);
    void replaceToCredits(Slide from);
    // Selects the dictionary, and loads it unless it is the held one. When it is missing or damaged the
    // player is told and stays, and the result is false.
    bool replaceToGame(Slide from, const std::string& language, int letters);
    void replaceToMultiplayer(Slide from = {});
    void replaceToMultiplayerSettings(Slide from, const MatchSetup& setup);
    void replaceToMatchProgression(Slide from, const MatchStanding& standing);
    void replaceToFriends(Slide from);
    void replaceToLeaderBoard(Slide from);
    void replaceToAchievements(Slide from);
    void replaceToBonus(Slide from);
    // For a screen that its caller builds. Nothing replaces the notice of a ban.
    void _spscificReplaceScene(std::unique_ptr<engine::Scene> scene, Slide from = {});
    // False only after a start from a push message.
    bool hasShownHome() const { return homeShown; }
    // Whether well or badly.
    bool hasSignInEnded() const { return signInEnded; }

    // Closes the side menu, whose entry for the running screen was chosen.
    void goBackFromSideboard();
    // Makes a running lobby fetch its rooms again.
    void updateMutliplayerScreen();
    void showMergeAccountsWindow();
    // In the running screen's popup, as soon as a screen with one runs. Long lines are broken. For a host's
    // messages, where the system's dialogs may not draw every letter.
    void showNotice(const std::string& message);

    void onRequestFailed(backend::requests_enum request) override;
    void showBan() override;
    void showAWSError();
    void showAWSError(backend::ErrorCode code) override;
    void alertHandlerInGameOver(backend::ErrorCode code) override;
    void signInPostponed() override;
    void onServerAnswersAgain() override;

    void setLoggedGC(bool loggedIn, const std::string& message) override;
    void loadDictionaries() override;
    void dictionaryNotSaved() override;
    void dictionaryLoaded(bool ok, const std::string& message) override;
    void updateLogoutButton() override;
    void onLinkRefused(backend::SocialNetwork network, std::uint64_t id) override;
    // The stations that the upload reached are claimed here, whatever screen is showing.
    void onSendGame(const backend::Upload& upload, const backend::GameCounters& counters) override;
    void onSendRound(const backend::Upload& upload, const backend::RoundResult& result) override;
    void onUploadsUnread(const backend::UnreadUploads& unread) override;
    void onUploadRefused(const backend::Upload& upload) override;
    void onUploadPostponed(const backend::Upload& upload) override;
    void onSendAchievements() override;
    void onApproveAchievement() override;
    void onSendBonuses() override;
    void updateWordDefinition(const std::string& definition) override;
    void updateLeaderboard(const backend::LeaderboardPage& page) override;
    void updateLeaderboardStatistic(const backend::PlayerStatistics& statistics) override;
    void updateUserStatistic(const backend::GameProgress& progress) override;
    void updateMultiplayerRooms(const std::vector<backend::RoomInfo>& invites,
                                const std::vector<backend::RoomInfo>& games) override;
    void updateRoomInfo(const backend::RoomDetails& room) override;
    void updateRandomPlayer(const backend::Opponent& opponent) override;
    void onFindOpponent(const backend::Opponent& opponent) override;
    void onCreateRoom(int roomId) override;
    void onStartMultiplayerGame(const backend::TurnResult& turn) override;
    void onSendMultiplayerGame(const backend::RoundResult& result) override;
    void onCloseRoom(bool finished) override;
    void updateMultiplayerStones(const std::vector<backend::User>& users) override;

private:
    bool homeShown = false;
    bool signInEnded = false;
    bool banned = false;
};
