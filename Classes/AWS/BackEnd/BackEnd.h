#pragma once

#include "AWS/BackEnd/D7Dictionary.h"
#include "AWS/BackEnd/GameState.h"
#include "AWS/BackEnd/Outbox.h"
#include "AWS/BackEnd/ResultListener.h"
#include "AWS/BackEnd/User.h"
#include "Wire/Cipher.h"
#include "Wire/Names.h"
#include "services/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct Error;
struct Reply;

// A Facebook or Twitter account, as the host reports it.
struct SocialProfile {
    std::string id; // Decimal digits.
    std::string name;
    std::string email;
    std::string avatar;
};

struct SocialId {
    std::int64_t id = 0;
    SocialNetwork network = SocialNetwork::Facebook;
};

// How a game or a round went.
struct PlayedGame {
    int time = 0; // Seconds.
    int score = 0;
    Balances change; // The stones earned, which a round does not send, and the net change of each aid.
};

// The members that a played and a skipped round have in common.
std::string roundMembers(std::string_view language, int letters, const PlayedGame& game,
                         std::string_view words);

// The one door to the game server, and the keeper of the sign-in state and the dictionary.
//
// It carries one request at a time. Every request method returns whether the request was sent: it is refused
// while another is in flight, or when the player is not connected or logged in as it needs, and then nothing
// follows. A request that was sent ends, in a later frame, with its result or with
// ResultListener::onRequestFailed(). One that finds no server is sent again after growing pauses, so that it
// may end a minute and a half later.
class BackEnd {
public:
    static BackEnd& getInstance();
    BackEnd();

    // Must come before any request or dictionary load.
    void attach(GameState& gameState, ResultListener& resultListener);
    // With its scheme, such as "https://example.org:8077".
    void setServerAddress(std::string address);
    const std::string& getServerAddress() const { return serverAddress; }

    bool isBusy() const { return inFlight.has_value(); }

    // The server's return. It is lost once a request has been sent so often that the player was told, and
    // whenever the client connects again. It is found again when a signed-in player's request goes through, a
    // sign-in included, or when something outside the client, such as a look at the server's address, reports
    // it answering.
    bool hasLostServer() const { return serverLost; }
    void onServerAnswers();
    // The listener runs each time the server is found again, on the main thread and after the reply's own
    // handler, so the client may already carry that handler's next request. For the parts that last as long
    // as the client: the screens hear of it through their ResultListener.
    void whenServerAnswersAgain(std::function<void()> listener);

    // Signing in.
    bool isConnected() const { return !tmpToken.empty(); }
    bool isLogin() const { return authorised; }
    // The server has let the player's address sign in no more for a while, and the client will try again by
    // itself: until then, nothing else needs to.
    bool isSignInPostponed() const { return signInRetryPending; }
    // Null until a login has succeeded.
    const User* GetCurrentUser() const;
    bool Connect(std::string newDeviceId);
    bool loginByGP(const std::string& nickname, const std::string& googlePlayId,
                   const std::string& apnsToken);
    bool loginAsAnon(const std::string& nickname, const std::string& apnsToken);
    bool createAnon(const std::string& apnsToken, const std::string& platform);
    bool deleteAnon(const std::string& nickname);
    bool migrateUser(const std::string& nickname, int userId, const std::string& apnsToken);
    bool linkByFb(const SocialProfile& profile);
    bool linkByTw(const SocialProfile& profile);
    // Forgets the player, gives up any request in flight and connects again.
    void logOut();
    void logOutSocial();

    // The selection: the language and word length that requests name and whose dictionary file is meant.
    void setLanguage(std::string_view code);
    void setLetters(int count);
    // The held dictionary's, or the selection's when none is held.
    std::string getLanguage() const;
    int getLetters() const;

    // Dictionaries.
    static std::filesystem::path getLocalDictionaryPath(std::string_view languageCode, int letterCount);
    // Whether the selection's file is on the device, or its list is kept for this run in place of a file.
    bool isDictionaryLoaded() const;
    // Downloads the selection's file, without loading it.
    bool getDictionary();
    // Holds the selection's dictionary, with every mark clear. When the file is missing or yields no word, it
    // shows the error, keeps the dictionary it had and returns false: no game should open then.
    bool loadDictionaryFromDevice();
    bool hasDictionary() const { return dictionary != nullptr; }
    // Null only when none has been loaded yet.
    std::shared_ptr<D7Dictionary> getCurrentDictionary() const;

    // Games, words and progress.
    bool getRandomWord();
    bool getWordDefinition(int wordId);
    // Rankings and statistics are of the language named, whatever the selection is.
    bool getLeaderboard(const std::string& rankingLanguage, int offset, int count, bool week);
    bool getUserStatistic(int userId, const std::string& rankingLanguage);
    bool getUserGameProgress(int playerId, const std::string& rankingLanguage);
    bool sendBonuses(const Balances& change);
    bool sendAchievements(const std::vector<achievements_enum>& kinds);
    bool approveAchievement(achievements_enum kind, int stones);

    // Finished games and rounds. Each is handed to the outbox, which keeps it on the device and sends the
    // oldest whenever the client is free and its player is signed in, until the server has acknowledged it;
    // the listener then hears of it, whatever screen is showing. Both return whether this upload is the
    // request in flight now. Like sendMultiplayerGame(), sendGame() shows an error and keeps nothing when no
    // word was played.
    bool sendGame(const PlayedGame& game, const MeasuredPlay& measured = {});
    // The key of the upload in flight, or the empty text.
    std::string getUploadInFlight() const;
    // The key of the last one handed over in this run, or the empty text.
    const std::string& getNewestUpload() const { return newestUpload; }
    std::size_t countWaitingUploads();
    // The upload waits in this run alone: its file could not be written, and a quit loses it.
    bool isUploadUnsaved(const std::string& key);
    // Its file is still being written, and whether it can be kept is not yet known.
    bool isUploadBeingSaved(const std::string& key);
    // Of all the uploads that wait for this player: what the device shows already and the server does not yet
    // have.
    Balances waitingAidChange(int playerId);
    // Sends what waits: the oldest upload of the player, or else the query of the server's totals that a
    // refusal has called for. Nothing while busy or signed out.
    void sendOutbox();

    // Matches.
    bool getMultiplayerGames();
    bool getRandomPlayer(const std::string& platform);
    bool getMultiplayerStones(const std::vector<SocialId>& ids);
    bool findUser(const std::string& email, const std::string& type);
    bool getRoomInfo(int roomId);
    bool createRoom(int rivalId, const std::string& roomLanguage, int roomLetters, bool rechallenge,
                    bool isFriend);
    bool startMultiplayerGame(int roomId, int stage);
    // A held round waits in the outbox until it is released, so that its result screen can ask for the room
    // first, and then for the stage that the room shows.
    bool sendMultiplayerGame(int roomId, int stage, std::uint32_t seed, const PlayedGame& game,
                             bool held = false);
    void releaseUploads();
    void releaseRound(const std::string& key, int stage);
    bool skipMultiplayerGame(int roomId, int stage, const std::string& roomLanguage, int roomLetters);
    bool closeRoom(int roomId, bool isFinish);

private:
    using ReplyHandler = std::function<void(const Reply&)>;

    struct Request {
        requests_enum kind;
        engine::HttpRequest http;
        ReplyHandler onReply;
        int reconnectCount = 0;
        std::optional<Upload> upload; // When it is one from the outbox.
        bool asksTotals = false;      // It is the query that follows a refusal.
    };

    // Logs the refusal when the precondition fails.
    bool maySend(bool precondition, std::string_view refusal) const;
    // A body that holds a secret comes with a second form for the log.
    void sendRequest(requests_enum kind, const std::string& json, ReplyHandler onReply,
                     const std::optional<std::string>& loggedJson = {});
    std::vector<std::string> makeHeaders() const;
    void post();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void resend();
    // Only to the log, unless it is for the screens too.
    void reportFailure(const Error& error, bool toScreens);
    // Returns false when nothing has followed from the reply but its errors.
    bool handleReply(const Request& request, const std::string& body);
    // Of the player who signs in with the reply, or else of the one signed in.
    void takeTotals(const Reply& reply);
    std::string decrypt(std::string_view text) const;
    void pickUpToken(const Reply& reply);
    void logError(const Error& error);
    void guiError(const Error& error);
    void postponeSignIn();
    void retrySignInLater();

    void onConnected(const Reply& reply);
    bool mayLogIn(std::string_view operation) const;
    // Reports the request as failed when the reply names no player.
    bool acceptLogin(const Reply& reply, std::string_view logTitle);
    void onLoginGP(const Reply& reply);
    void finishLogin();
    bool link(SocialNetwork network, const SocialProfile& profile);

    std::string quotedLanguage() const;
    void onGetLeaderboard(const Reply& reply, const std::string& rankingLanguage);
    void onGetUserGameProgress(const Reply& reply);
    void onSendBonuses(const Reply& reply, const Balances& change);
    void onGetDictionary(const Reply& reply);
    bool setDictionaryFromCryptedFile(std::string text);
    // Shows an error and returns nothing when no word was played.
    std::optional<std::string> collectPlayedWords();
    void sendRound(const std::string& json);
    void onSendMultiplayerGame(const Reply& reply);
    RoundResult readRound(const Reply& reply) const;

    // The outbox, in BackEndOutbox.cpp.
    Outbox& outbox();
    // Those of the game that has just ended. Shows an error and returns nothing when none was played.
    std::optional<std::string> wordsToUpload();
    // With its key, its player and the aids that the game changed.
    Upload newUpload(requests_enum kind, const PlayedGame& game) const;
    // The client is free, no upload waits for the disk, its player is signed in, and the device has a
    // network.
    bool maySendOutbox() const;
    bool handOver(Upload upload);
    void sendUpload(Upload upload);
    // Sends the upload once it is the player's on the disk too.
    void claimAndSend(Upload upload);
    void onUploadAnswered(const Upload& upload, const Reply& reply);
    // Once the reply or failure in hand has been handled.
    void sendOutboxSoon();
    void probeOutboxLater();
    // Returns true when the refusal was of an upload and the listener has heard of it: one for good, which
    // the outbox lets go, or one that the server takes only once it has counted more of its player's real
    // time.
    bool noteRefusal(const Request& request, ErrorCode code);
    // A screen waits for the request: any but an upload that the player has left behind.
    bool isAwaited(const Request& request) const;
    // The outbox's side of the two answers to the offer of a merge.
    void onGuestMerged();
    void onGuestDeleted();
    // A new guest account follows one that the device no longer has, such as one that the server has lost.
    void onGuestReplaced();

    GameState* state = nullptr;
    ResultListener* listener = nullptr;
    std::string serverAddress = "http://127.0.0.1:8077";
    Cipher cipher;

    std::optional<Request> inFlight;
    std::uint64_t postCount = 0;
    std::optional<Outbox> results; // Read at its first use.
    bool outboxPosted = false;
    bool probePosted = false;
    bool claimUnderway = false;
    std::string newestUpload;
    // A request was refused, so what the device shows of the totals may not be what the server has.
    bool balancesStale = false;
    bool serverLost = false;
    std::vector<std::function<void()>> comebackListeners;

    std::string deviceId;
    std::string tmpToken;
    std::optional<User> currentUser; // Outlasts a later login that fails.
    bool authorised = false;
    bool signedInAsGuest = false; // The current user is an anonymous account.
    bool signInRetryPending = false;
    bool toldOfPostponement = false;

    language_enum language = language_enum::None;
    int letters = -1;
    std::shared_ptr<D7Dictionary> dictionary; // Never an empty one.
    // Downloads that could not be written, by the name of their file. They serve until the game ends.
    std::map<std::filesystem::path, std::string> unsavedLists;
};

} // namespace backend
