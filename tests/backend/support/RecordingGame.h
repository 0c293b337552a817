/*
 * Lets a test compare the client's notifications, and their order, as one string. The client
 * reaches the object as a GameState, which it also asks for names and the network, and as a
 * ResultListener, which receives results. A notification is formatted into an entry and passed to
 * record(), while takeCalls() hands over the trace. The names and the remote log stay out of the
 * trace, in public fields that a test reads or fills itself.
 */
#pragma once

#include "AWS/BackEnd/GameState.h"
#include "AWS/BackEnd/ResultListener.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace backend {

// Stands for the game around the server client, and writes down what it is told as "name(values)
// name(values)".
class RecordingGame : public GameState, public ResultListener {
public:
    // Empties the trace while returning it, so the next expectation sees just the calls made since
    // this one.
    std::string takeCalls() { return std::exchange(calls, {}); }

    // The client reads and writes both names through the getters and setters below. Setting one
    // leaves no entry in the trace, so a test has to look at the field.
    std::string anonymousName;
    std::string serviceName;
    // Nothing here sets this: setShowMergeAccountsPopup() merely records. A test that wants the
    // offer to count as already made sets it by hand.
    bool mergeOffered = false;
    std::string remoteLog;
    // Runs inside every recorded call.
    std::function<void()> onCall;

private:
    using Text = const std::string&;

    // The overrides are private, so a test that holds a RecordingGame cannot call them directly.
    // They are reached through the two base classes, as the client does it.
    void login() override { record("login"); }
    // The trace has its own short words, here "replaceGuest", so an expectation must use the
    // recorded word and not the method's name.
    void replaceAnonymousAccount() override { record("replaceGuest"); }
    // The game never reports a missing network, so a failure in a test has to come from the
    // requests themselves.
    bool hasNetwork() const override { return true; }
    // Goes to remoteLog without passing record(), so onCall does not run for a log line.
    void sendLog(Text line) override { remoteLog += line + '\n'; }
    void setServerTotals(int playerId, const Balances& totals) override;
    std::string getAnonymousPlayerName() const override { return anonymousName; }
    void setAnonymousPlayerName(Text name) override { anonymousName = name; }
    std::string getGameCenterPlayerName() const override { return serviceName; }
    void setGameCenterPlayerName(Text name) override { serviceName = name; }
    void setGameCenterPlayerId(int userId) override { record(fmt::format("playerId({})", userId)); }
    bool isMergeAccountsPopupShowed() const override { return mergeOffered; }
    void setMergedAccountsNick(Text nick) override { record("mergeNick(" + nick + ")"); }
    // fmt writes a bool as a word, which gives "offerMerge(true)".
    void setShowMergeAccountsPopup(bool show) override { record(fmt::format("offerMerge({})", show)); }
    void logoutFacebook() override { record("logoutFacebook"); }
    void logoutTwitter() override { record("logoutTwitter"); }
    void discardAllAchievements() override { record("discardAchievements"); }
    void setRandomWord(Text word) override { record("word(" + word + ")"); }
    void setRandomWordDefinition(Text definition) override { record("meaning(" + definition + ")"); }
    void setRandomWordShowedToday() override { record("today"); }
    void setDaylyBonus() override { record("gift"); }

    void onRequestFailed(requests_enum request) override {
        record(fmt::format("failed({})", requestToString(request)));
    }
    void showBan() override { record("ban"); }
    // The code is dropped: the trace tells that an error was shown, but not which one.
    void showAWSError(backend::ErrorCode) override { record("popup"); }
    void signInPostponed() override { record("postponed"); }
    void onServerAnswersAgain() override { record("back"); }
    // Written as a number, so an expectation has to cast its ErrorCode in the same way.
    void alertHandlerInGameOver(ErrorCode code) override {
        record(fmt::format("alert({})", static_cast<int>(code)));
    }
    void setLoggedGC(bool loggedIn, Text) override { record(fmt::format("loggedIn({})", loggedIn)); }
    void loadDictionaries() override { record("loadDictionaries"); }
    void dictionaryNotSaved() override { record("notSaved"); }
    // With an empty message the space before the bracket remains, as in "downloaded(true )".
    void dictionaryLoaded(bool ok, Text message) override {
        record(fmt::format("downloaded({} {})", ok, message));
    }
    void updateLogoutButton() override { record("linked"); }
    // A network other than Facebook is written as "tw".
    void onLinkRefused(SocialNetwork network, std::uint64_t id) override {
        record(fmt::format("refused({} {})", network == SocialNetwork::Facebook ? "fb" : "tw", id));
    }
    void onSendGame(const Upload& upload, const GameCounters& counters) override;
    void onSendRound(const Upload& upload, const RoundResult& result) override;
    void onUploadsUnread(const UnreadUploads& unread) override {
        record(fmt::format("unread({} {})", unread.damaged, unread.unreadable));
    }
    void onUploadRefused(const Upload& upload) override { record("refusedUpload(" + upload.key + ")"); }
    void onUploadPostponed(const Upload& upload) override { record("postponedUpload(" + upload.key + ")"); }
    void onSendAchievements() override { record("achievements"); }
    void onApproveAchievement() override { record("approved"); }
    void onSendBonuses() override { record("bonuses"); }
    void updateWordDefinition(Text definition) override { record("definition(" + definition + ")"); }
    void updateLeaderboard(const LeaderboardPage& page) override;
    void updateLeaderboardStatistic(const PlayerStatistics& statistics) override;
    void updateUserStatistic(const GameProgress& progress) override;
    void updateMultiplayerRooms(const std::vector<RoomInfo>& invites,
                                const std::vector<RoomInfo>& games) override;
    void updateRoomInfo(const RoomDetails& room) override;
    void updateRandomPlayer(const Opponent& opponent) override;
    void onFindOpponent(const Opponent& opponent) override;
    void onCreateRoom(int roomId) override { record(fmt::format("created({})", roomId)); }
    void onStartMultiplayerGame(const TurnResult& turn) override;
    void onSendMultiplayerGame(const RoundResult& result) override;
    void onCloseRoom(bool finished) override { record(fmt::format("closed({})", finished)); }
    void updateMultiplayerStones(const std::vector<User>& users) override;

    // Takes a finished entry, name and values together. The overrides above format their values
    // before they call it.
    void record(const std::string& call);

    std::string calls;
};

} // namespace backend
