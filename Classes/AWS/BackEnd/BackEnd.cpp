#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>
#include <utility>

namespace backend {
namespace {

// The first send counts too.
constexpr int maxReconnects = 25;
// The player hears nothing of this many failures.
constexpr int silentFailures = 2;
constexpr std::size_t minTokenLength = 2;
// Seconds. A server that refuses connections answers in an instant, so the resends wait, longer and longer:
// all 25 then span a minute and a half, and a server that is away for a minute loses no request.
constexpr std::time_t longestPause = 4;

std::time_t pauseAfter(int failures) {
    return std::min<std::time_t>(failures, longestPause);
}

// The host asks for a connection again once the server answers, and a player who has the dictionaries should
// not wait at the splash meanwhile.
bool waitsBetweenSends(requests_enum kind) {
    return kind != requests_enum::GetTmpToken;
}

Key chooseKey() {
    const std::optional<Key> key = sharedKey();
    if (!key) {
        engine::logError("DRUBO7_KEY must be 32 hex digits");
    }
    return key.value_or(Key{});
}

bool travelsInTheClear(requests_enum kind) {
    return kind == requests_enum::LinkByFb || kind == requests_enum::LinkByTw;
}

std::string envelope(std::string_view encryptedPart, std::string_view publicPart) {
    return fmt::format(R"({{"data_encrypted":"{}", "data_public":{}}})", encryptedPart, publicPart);
}

// Whether the reply holds the player's totals of stones and aids, which replace what the game knows of them.
bool carriesBalances(const Reply& reply) {
    switch (reply.request) {
    case requests_enum::LoginByGp:
    case requests_enum::LoginAsAnon:
    case requests_enum::CreateAnon:
    case requests_enum::MigrateUser:
        // A login that failed names no player, and has no totals to give.
        return reply.getPlayerId() != 0;
    case requests_enum::SendBonuses:
    case requests_enum::ApproveAchievement:
    case requests_enum::SendGame:
    case requests_enum::SendMultiplayerGame:
    case requests_enum::CloseMultiplayerGame: return true;
    default: return false;
    }
}

// Why a reply cannot be used, if it cannot.
std::vector<Error> findErrors(JsonValue reply, requests_enum kind) {
    if (!reply.exists()) {
        return {Error{ErrorCode::BadReply}};
    }
    if (const JsonValue action = reply["action"];
        action.exists() && toRequestsEnum(action.asText().value_or("")) != kind) {
        return {Error{ErrorCode::WrongAction}};
    }
    return readErrors(reply["errors"]);
}

} // namespace

BackEnd& BackEnd::getInstance() {
    return engine::services().instance<BackEnd>();
}

BackEnd::BackEnd() : cipher(chooseKey()) {
    // Finished games that wait for the server go as soon as it is back, once whatever heard of it first has
    // sent its own request.
    whenServerAnswersAgain([this] { sendOutboxSoon(); });
}

void BackEnd::attach(GameState& gameState, ResultListener& resultListener) {
    state = &gameState;
    listener = &resultListener;
}

void BackEnd::setServerAddress(std::string address) {
    address.erase(address.find_last_not_of('/') + 1);
    serverAddress = std::move(address);
}

bool BackEnd::maySend(bool precondition, std::string_view refusal) const {
    if (precondition && !isBusy()) {
        return true;
    }
    engine::logWarning("{}", precondition ? "drubo7::backend BackEnd instance is busy" : refusal);
    return false;
}

void BackEnd::sendRequest(requests_enum kind, const std::string& json, ReplyHandler onReply,
                          const std::optional<std::string>& loggedJson) {
    state->sendLog("BackEnd::sendRequest" + loggedJson.value_or(json));

    const bool isPublic = travelsInTheClear(kind);
    const std::string publicPart = isPublic ? json : "{}";
    // Every copy of the game has the key, so what is encrypted stays out of the logs.
    engine::logDebug("drubo7::backend post = [ {} ]", envelope("", publicPart));

    engine::HttpRequest http{
        .url = fmt::format("{}{}/{}/", serverAddress, apiPath, requestToString(kind)),
        .headers = makeHeaders(),
        .body = envelope(isPublic ? "" : cipher.encrypt(json), publicPart),
    };
    inFlight = Request{kind, std::move(http), std::move(onReply)};
    post();
}

std::vector<std::string> BackEnd::makeHeaders() const {
    std::vector<std::string> headers{"Content-Type: application/json"};
    if (currentUser) {
        headers.push_back("token: " + currentUser->token);
        headers.push_back(fmt::format("userid: {}", currentUser->userId));
    } else if (isConnected()) {
        headers.push_back("token: " + tmpToken);
    }
    if (!deviceId.empty() && fitsInHeader(deviceId)) {
        headers.push_back("deviceid: " + deviceId);
    }
    return headers;
}

void BackEnd::post() {
    engine::services().http->send(inFlight->http,
                                  [this, number = ++postCount](const engine::HttpResponse& response) {
                                      // A logout may have given this request up, and sent another since.
                                      if (inFlight && number == postCount) {
                                          onHttpRequestCompleted(response);
                                      }
                                  });
}

void BackEnd::onHttpRequestCompleted(const engine::HttpResponse& response) {
    const bool isProbe = inFlight->upload && inFlight->upload->isProbe;
    // A connection that fails in an instant is tried again at once, but a server that answers it with an
    // error would answer the same: its next try is the host's, which looks at the server every few seconds.
    const bool answeredInVain = response.status > 0 && !waitsBetweenSends(inFlight->kind);
    if (!response.succeeded() && !isProbe && !answeredInVain && ++inFlight->reconnectCount < maxReconnects) {
        resend();
        return;
    }
    const Request request = *std::exchange(inFlight, std::nullopt);
    // The outbox goes on after every answer and every try. After a request that the server never answered
    // it asks itself now and then, quietly; so it does after an upload that the server would not take and
    // that it keeps, rather than send it again at once.
    if (!response.succeeded()) {
        // After pauses, the player heard of it at the third failure long ago, and has moved on since.
        reportFailure({ErrorCode::NoResponse, fmt::format("[{}] {}", response.status, response.error)},
                      !waitsBetweenSends(request.kind));
        probeOutboxLater();
    } else if (handleReply(request, response.body)) {
        sendOutboxSoon();
        // Only a request that went through finds the server again: the popup of an error must stay.
        onServerAnswers();
        return;
    } else if (request.upload && outbox().contains(request.upload->key)) {
        probeOutboxLater();
    } else {
        sendOutboxSoon();
    }
    listener->onRequestFailed(request.kind);
}

void BackEnd::onServerAnswers() {
    // Whatever waited for the server needs a signed-in player, and the sign-in follows a temporary token.
    if (!serverLost || !authorised) {
        return;
    }
    serverLost = false;
    engine::logDebug("drubo7::backend the server answers again");
    // The back end's own parts come first: what they send matters more than what a screen shows.
    for (std::size_t index = 0; index < comebackListeners.size(); ++index) {
        comebackListeners[index]();
    }
    listener->onServerAnswersAgain();
}

void BackEnd::whenServerAnswersAgain(std::function<void()> comebackListener) {
    comebackListeners.push_back(std::move(comebackListener));
}

void BackEnd::resend() {
    const int failures = inFlight->reconnectCount;
    const bool waits = waitsBetweenSends(inFlight->kind);
    if (!waits) {
        post();
    } else {
        engine::services().after(pauseAfter(failures), [this, number = postCount] {
            // A logout may have given the request up meanwhile.
            if (inFlight && number == postCount) {
                post();
            }
        });
    }
    if (failures <= silentFailures) {
        return;
    }
    serverLost = true;
    const Error reconnecting{ErrorCode::NoResponse, fmt::format("reconnect ({})...", failures)};
    reportFailure(reconnecting, !waits);
    // While the sends are seconds apart, the popup shows once: a player who has closed it is not asked again
    // every few seconds. The screen that waits for the request stays, since the reply may yet come.
    if (waits && failures == silentFailures + 1 && isAwaited(*inFlight)) {
        listener->showAWSError(reconnecting.code);
    }
}

void BackEnd::reportFailure(const Error& error, bool toScreens) {
    if (toScreens) {
        guiError(error);
    } else {
        logError(error);
    }
}

bool BackEnd::handleReply(const Request& request, const std::string& body) {
    // The body itself holds the next token.
    const std::string line =
        fmt::format("Response message: {}, {} bytes", requestToString(request.kind), body.size());
    engine::logDebug("drubo7::backend {}", line);
    state->sendLog("backend " + line);

    const JsonDocument document(body);
    const JsonValue root = document.root();
    if (const std::vector<Error> errors = findErrors(root, request.kind); !errors.empty()) {
        if (request.kind == requests_enum::LoginAsAnon && errors.front().code == ErrorCode::NoAccount) {
            state->replaceAnonymousAccount();
            return true;
        }
        // A refused upload has its own message, and one that the player has left behind only its log.
        const bool toldApart = noteRefusal(request, errors.front().code) || !isAwaited(request);
        for (const Error& error : errors) {
            if (toldApart && error.code != ErrorCode::Banned) {
                logError(error);
            } else {
                guiError(error);
            }
        }
        return false;
    }

    const JsonValue encrypted = root["data_encrypted"];
    const JsonDocument data(decrypt(encrypted.asText().value_or("")));
    if (encrypted.exists() && !data.root().exists()) {
        guiError({ErrorCode::BadReply});
        return false;
    }
    const Reply reply{request.kind, data.root(), root["data_public"]};
    // An empty answer to a download is the download's own kind of failure.
    if (!reply.data.exists() && !reply.dataPublic.exists() && request.kind != requests_enum::GetDictionary) {
        engine::logWarning("drubo7::backend no data in Response!");
        return false;
    }
    pickUpToken(reply);
    // A total that is missing must not become what the player owns, and the rest of such a reply is no surer.
    if (carriesBalances(reply) && !reply.hasBalances()) {
        engine::logWarning("drubo7::backend the reply lacks the player's totals");
        guiError({ErrorCode::BadReply});
        return false;
    }
    if (carriesBalances(reply)) {
        takeTotals(reply);
    }
    request.onReply(reply);
    return true;
}

void BackEnd::takeTotals(const Reply& reply) {
    const Balances totals = reply.getBalances();
    // A sign-in names its player, who becomes the current user only in its handler. The other replies are the
    // current user's.
    const int named = reply.getPlayerId();
    const int playerId = named != 0 || !currentUser ? named : currentUser->userId;
    if (currentUser && currentUser->userId == playerId) {
        currentUser->balances = totals;
    }
    state->setServerTotals(playerId, totals);
}

std::string BackEnd::decrypt(std::string_view text) const {
    // Four characters hold three bytes.
    engine::logDebug("inputString length = {}", text.size() / 4 * 3 / Aes128::blockSize);
    return cipher.decrypt(text);
}

void BackEnd::pickUpToken(const Reply& reply) {
    if (!authorised) {
        return;
    }
    if (std::string token = reply.getToken(); token.size() >= minTokenLength) {
        currentUser->token = std::move(token);
    } else {
        engine::logDebug("drubo7::backend no token in Response!");
    }
}

void BackEnd::logError(const Error& error) {
    engine::logWarning("drubo7: WARNING! {} {}", static_cast<int>(error.code), error.getMessage());
}

void BackEnd::guiError(const Error& error) {
    if (error.code == ErrorCode::Banned) {
        listener->showBan();
        return;
    }
    if (error.code == ErrorCode::TooManyFromAddress) {
        logError(error);
        postponeSignIn();
        return;
    }
    logError(error);
    listener->showAWSError(error.code);
    listener->alertHandlerInGameOver(error.code);
}

} // namespace backend
