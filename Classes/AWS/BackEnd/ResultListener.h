#pragma once

#include "AWS/BackEnd/Outbox.h"
#include "AWS/BackEnd/Results.h"
#include "AWS/BackEnd/RoomInfo.h"
#include "Wire/ErrorCode.h"
#include "Wire/Names.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// Where the server client delivers results and errors, always on the main thread. The client is free again by
// the time a result or onRequestFailed() arrives, so either may send the next request.
class ResultListener {
public:
    virtual ~ResultListener() = default;

    // A request that was sent has ended without its result: the reply was an error or unusable, a login
    // failed, or the request was given up. Any error has been shown just before.
    virtual void onRequestFailed(requests_enum request) = 0;

    // An error is either the ban, or the popup followed by the alert handler. It need not end a request: it
    // is also reported while resending, and for a dictionary that does not load.
    virtual void showBan() = 0;
    // The code tells the popup what to say, where the game has words of its own for it.
    virtual void showAWSError(ErrorCode code) = 0;
    virtual void alertHandlerInGameOver(ErrorCode code) = 0;
    // The server lets no more sign-ins or new accounts from the player's address for a while, and the client
    // tries again by itself later. Told once, until a sign-in goes through.
    virtual void signInPostponed() = 0;
    // The server answers a signed-in player again after it could not be reached (BackEnd::hasLostServer()).
    virtual void onServerAnswersAgain() = 0;

    virtual void setLoggedGC(bool loggedIn, const std::string& message) = 0;
    virtual void loadDictionaries() = 0;
    // Comes just before the download's dictionaryLoaded(true): the list could not be written to the device,
    // and is kept in memory in place of its file.
    virtual void dictionaryNotSaved() = 0;
    virtual void dictionaryLoaded(bool ok, const std::string& message) = 0;
    virtual void updateLogoutButton() = 0;
    // The id is linked to another player's account, which keeps it, and the player has no link to it.
    virtual void onLinkRefused(SocialNetwork network, std::uint64_t id) = 0;

    // The server has acknowledged an upload of the outbox, and the game state holds the totals of its reply.
    // It may be a late one, or one played long ago.
    virtual void onSendGame(const Upload& upload, const GameCounters& counters) = 0;
    virtual void onSendRound(const Upload& upload, const RoundResult& result) = 0;
    // The outbox found files of uploads that it could not use, as it read its folder.
    virtual void onUploadsUnread(const UnreadUploads& unread) = 0;
    // The server has refused the upload for good, and the outbox has let it go.
    virtual void onUploadRefused(const Upload& upload) = 0;
    // The server takes the upload only once it has counted more real time for its player. The outbox keeps it
    // and tries again now and then, until the server pays it.
    virtual void onUploadPostponed(const Upload& upload) = 0;
    virtual void onSendAchievements() = 0;
    // The server has confirmed the change, and the game state holds the new totals.
    virtual void onApproveAchievement() = 0;
    virtual void onSendBonuses() = 0;
    virtual void updateWordDefinition(const std::string& definition) = 0;
    virtual void updateLeaderboard(const LeaderboardPage& page) = 0;
    virtual void updateLeaderboardStatistic(const PlayerStatistics& statistics) = 0;
    virtual void updateUserStatistic(const GameProgress& progress) = 0;

    virtual void updateMultiplayerRooms(const std::vector<RoomInfo>& invites,
                                        const std::vector<RoomInfo>& games) = 0;
    virtual void updateRoomInfo(const RoomDetails& room) = 0;
    virtual void updateRandomPlayer(const Opponent& opponent) = 0;
    virtual void onFindOpponent(const Opponent& opponent) = 0;
    virtual void onCreateRoom(int roomId) = 0;
    virtual void onStartMultiplayerGame(const TurnResult& turn) = 0;
    // The answer to a skipped turn.
    virtual void onSendMultiplayerGame(const RoundResult& result) = 0;
    // The game state holds the totals, with the stake that came back.
    virtual void onCloseRoom(bool finished) = 0;
    virtual void updateMultiplayerStones(const std::vector<User>& users) = 0;
};

} // namespace backend
