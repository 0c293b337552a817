/*
 * Takes the player from a bare device to a signed-in account and back. Connect() fetches a
 * temporary token and then has state start the sign-in, whose reply goes through acceptLogin(),
 * the one place that sets authorised and fills currentUser. A sign-in ends with the listener
 * loading the dictionaries. A new Google Play account on a device with a guest stops short of
 * that, until migrateUser() or deleteAnon() goes on with it. logOut() clears the player and
 * connects again with the same device id.
 */
#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "Wire/Integers.h"
#include "services/Log.h"
#include "services/Services.h"

#include <utility>

namespace backend {
namespace {

constexpr std::string_view notConnected = "drubo7::backend Please connect before login";

// Seconds. Within it the server lets an address have another sign-in, and within two another new account.
constexpr std::time_t signInPause = 5 * 60;

void logConnectionBanner(std::string_view title) {
    engine::logDebug("drubo7::\n================\n|| {} ||\n________________", title);
}

} // namespace

// The pointer leads into currentUser itself, so it must not be kept: logOut() ends the object, and
// the next sign-in overwrites it. It is null while nobody is signed in.
const User* BackEnd::GetCurrentUser() const {
    if (!currentUser) {
        engine::logDebug("_currentUser is null");
        return nullptr;
    }
    return &*currentUser;
}

// The id is taken by value, so logOut() and retrySignInLater() can pass the deviceId member, which
// is then overwritten from the copy.
bool BackEnd::Connect(std::string newDeviceId) {
    if (!maySend(!currentUser, "drubo7::Connect Please logout before reconect")) {
        return false;
    }
    tmpToken.clear();
    // Only the first connection of a run is no return: the host connects again when the network comes back.
    serverLost = serverLost || !deviceId.empty();
    // This has to come after serverLost is worked out, which tells a first connection by deviceId
    // still being empty. The other way round, the first one would count as a return.
    deviceId = std::move(newDeviceId);
    // An unfit id is only logged here, and the request for a token goes out all the same.
    if (!fitsInHeader(deviceId)) {
        engine::logError("The device id holds a control character and is not sent");
    }
    sendRequest(requests_enum::GetTmpToken, "{}", [this](const Reply& reply) { onConnected(reply); });
    engine::logDebug("drubo7: sendRequest BACKEND->Connect");
    return true;
}

void BackEnd::onConnected(const Reply& reply) {
    engine::logDebug("drubo7: onConnected");
    // The token has to be stored before state->login(), because a sign-in must pass mayLogIn(),
    // which asks for a connection.
    tmpToken = reply.getToken();
    logConnectionBanner("guiConnected");
    engine::logDebug("drubo7::Connection {}", isConnected() ? "ok" : "failed");
    state->login();
}

// The first check that fails ends the matter, so a player who is already signed in is not also
// told to connect.
bool BackEnd::mayLogIn(std::string_view operation) const {
    return maySend(!authorised,
                   fmt::format("drubo7::{} Please logout before relogin! now AUTH_OK", operation)) &&
           maySend(isConnected(), notConnected);
}

bool BackEnd::loginByGP(const std::string& nickname, const std::string& googlePlayId,
                        const std::string& apnsToken) {
    if (!mayLogIn("loginByGP")) {
        return false;
    }
    // The body is made twice, once with the real id and token and once with blanks in their place,
    // which goes to sendRequest() as the last argument. The nickname stands in both.
    const auto body = [&](std::string_view id, std::string_view token) {
        return fmt::format(R"({{ "nickname":{}, "google_play_id":{}, "apns_token":{} }})", quote(nickname),
                           quote(id), quote(token));
    };
    const auto onReply = [this](const Reply& reply) { onLoginGP(reply); };
    sendRequest(requests_enum::LoginByGp, body(googlePlayId, apnsToken), onReply, body("", ""));
    return true;
}

bool BackEnd::loginAsAnon(const std::string& nickname, const std::string& apnsToken) {
    if (!mayLogIn("loginAsAnon")) {
        return false;
    }
    const auto body = [&](std::string_view token) {
        return fmt::format(R"({{"nickname":{}, "apns_token":{}}})", quote(nickname), quote(token));
    };
    const auto onReply = [this](const Reply& reply) {
        // A refused sign-in needs nothing more here, since acceptLogin() has already told the
        // listener.
        if (acceptLogin(reply, "guiLoginAsAnon")) {
            finishLogin();
        }
    };
    sendRequest(requests_enum::LoginAsAnon, body(apnsToken), onReply, body(""));
    return true;
}

bool BackEnd::createAnon(const std::string& apnsToken, const std::string& platform) {
    if (!mayLogIn("createAnon")) {
        return false;
    }
    const auto body = [&](std::string_view token) {
        return fmt::format(R"({{"apns_token":{},"platform":{}}})", quote(token), quote(platform));
    };
    const auto onReply = [this](const Reply& reply) {
        if (!acceptLogin(reply, "guiCreateAnon")) {
            return;
        }
        // Set only now because acceptLogin() builds currentUser anew, and an earlier value would
        // be lost. onGuestReplaced() depends on the same order, as it gives the waiting games to
        // the new user id.
        currentUser->isNew = true;
        // The games of a guest that the device no longer has would otherwise wait for ever.
        onGuestReplaced();
        // A guest name that the device already holds is kept; the server's nickname only fills a
        // gap.
        if (state->getAnonymousPlayerName().empty()) {
            state->setAnonymousPlayerName(currentUser->nick);
        }
        finishLogin();
    };
    sendRequest(requests_enum::CreateAnon, body(apnsToken), onReply, body(""));
    // The log gets the body made without the real token.
    state->sendLog("BackEnd::createAnon POST" + body(""));
    return true;
}

bool BackEnd::deleteAnon(const std::string& nickname) {
    if (!maySend(authorised, "drubo7::deleteAnon Please login before delete anon!")) {
        return false;
    }
    const std::string body = fmt::format(R"({{"nickname":{}}})", quote(nickname));
    sendRequest(requests_enum::DeleteAnon, body, [this](const Reply&) {
        // The player chose to lose the guest's progress, and the games that it has not been paid for are part
        // of it: no account would take them any more.
        onGuestDeleted();
        state->setAnonymousPlayerName("");
        // Resumes the sign-in that onLoginGP() left at the merge offer. The account signed in
        // there remains the current one.
        finishLogin();
    });
    return true;
}

bool BackEnd::migrateUser(const std::string& nickname, int userId, const std::string& apnsToken) {
    // Being signed in is no obstacle here, unlike in the other sign-ins, because the merge offer
    // comes up when onLoginGP() has already accepted the account.
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    const auto body = [&](std::string_view token) {
        return fmt::format(R"({{"nickname":{},"user_id":{},"apns_token":{}}})", quote(nickname), userId,
                           quote(token));
    };
    const auto onReply = [this](const Reply& reply) {
        if (acceptLogin(reply, "guiMigrateToGC")) {
            // The home screen would take an empty list for no progress, and clear what has just been merged.
            currentUser->achievements = reply.getAchievementsFromDataJSON();
            // Must follow acceptLogin(), since the guest's waiting games go to the user id that it
            // has just set.
            onGuestMerged();
            state->setAnonymousPlayerName("");
            finishLogin();
        }
    };
    sendRequest(requests_enum::MigrateUser, body(apnsToken), onReply, body(""));
    return true;
}

// Judges a sign-in by the player id alone: 42 signs in, while 0 is a refusal that clears
// authorised, reports the failure and leaves currentUser as it was. On success the whole User is
// replaced, so achievements and isNew start from their defaults and callers fill them in
// afterwards.
bool BackEnd::acceptLogin(const Reply& reply, std::string_view logTitle) {
    engine::logDebug("drubo7::\n================\n {} \n============", logTitle);
    const int userId = reply.getPlayerId();
    authorised = userId != 0;
    if (!authorised) {
        engine::logWarning("drubo7::Connection failed");
        listener->onRequestFailed(reply.request);
        return false;
    }
    // Worked out from the kind of request, so a merge or a Google Play sign-in ends the guest
    // state. newUpload() marks games with it, and claimAndSend() passes it on with a claim.
    signedInAsGuest =
        reply.request == requests_enum::LoginAsAnon || reply.request == requests_enum::CreateAnon;
    // A later postponement is news again and will be told to the player once more.
    toldOfPostponement = false;
    const Balances balances = reply.getBalances();
    currentUser = User{.userId = userId,
                       .nick = reply.data.getStr("nickname"),
                       .email = reply.data.getStr("email"),
                       .balances = balances};
    pickUpToken(reply);
    engine::logDebug("drubo7::new user id = {}", userId);
    engine::logDebug("drubo7::new user nick = {}", currentUser->nick);
    engine::logDebug("drubo7::stones: {}, skips: {}, hints: {}, solves: {}", balances.stones, balances.skips,
                     balances.hints, balances.solves);
    return true;
}

// Two flags keep this quiet when it is called repeatedly. After three postponements in a row the
// listener has heard of it once, and no second timer runs beside a pending one.
void BackEnd::postponeSignIn() {
    if (!std::exchange(toldOfPostponement, true)) {
        listener->signInPostponed();
    }
    if (!signInRetryPending) {
        retrySignInLater();
    }
}

// Quietly, so that a player who plays on meanwhile is not asked to do anything.
void BackEnd::retrySignInLater() {
    signInRetryPending = true;
    engine::services().after(signInPause, [this] {
        // Cleared before anything is tried, so that an attempt which is postponed again can set
        // the next timer through postponeSignIn().
        signInRetryPending = false;
        if (authorised) {
            return;
        }
        // Another request is under way, so the attempt waits a further 300 seconds and the
        // listener is not told.
        if (isBusy()) {
            return retrySignInLater();
        }
        // With a connection the sign-in can start at once. Otherwise Connect() comes first, and
        // onConnected() starts the sign-in when the token arrives.
        if (isConnected()) {
            state->login();
        } else {
            Connect(deviceId);
        }
    });
}

void BackEnd::finishLogin() {
    listener->loadDictionaries();
}

void BackEnd::onLoginGP(const Reply& reply) {
    if (!acceptLogin(reply, "guiLoginGP")) {
        return;
    }
    currentUser->achievements = reply.getAchievementsFromDataJSON();
    currentUser->isNew = reply.data.getInt("is_new") != 0;
    // A copy, so the comparisons and stored values below do not depend on later changes to
    // currentUser.
    const User user = *currentUser;
    const auto rememberAccount = [&] {
        state->setGameCenterPlayerId(user.userId);
        state->setGameCenterPlayerName(user.nick);
    };

    // The player's answer to the offer leads to migrateUser() or deleteAnon(), which go on from there.
    if (user.isNew && !state->getAnonymousPlayerName().empty() && !state->isMergeAccountsPopupShowed()) {
        // The offer needs all three: a new account, a guest name on the device and no offer made
        // before. Returning here leaves the dictionaries unloaded, but authorised is already true,
        // which deleteAnon() requires.
        rememberAccount();
        state->setMergedAccountsNick(user.nick);
        state->setShowMergeAccountsPopup(true);
        return;
    }

    // Read before rememberAccount() overwrites it; afterwards the two names would always match and
    // the clean-up below would never run.
    const std::string oldNick = state->getGameCenterPlayerName();
    engine::logDebug("drubo7::old GameCenter name = {}", oldNick);
    engine::logDebug("drubo7::new GameCenter name = {}", user.nick);
    // A different name is taken for a different account, whose predecessor's social logins and
    // stored achievements must not carry over. Names are compared here, not ids.
    if (oldNick != user.nick) {
        state->logoutFacebook();
        state->logoutTwitter();
        logOutSocial();
        state->discardAllAchievements();
    }
    rememberAccount();
    listener->setLoggedGC(true, "");
    listener->loadDictionaries();
}

bool BackEnd::linkByFb(const SocialProfile& profile) {
    return maySend(authorised, "drubo7::backend Please login before link FB!") &&
           link(SocialNetwork::Facebook, profile);
}

bool BackEnd::linkByTw(const SocialProfile& profile) {
    return maySend(authorised, "drubo7::backend Please login before link TW!") &&
           link(SocialNetwork::Twitter, profile);
}

// Callers check authorised first, because the reply is written into currentUser. An id that does
// not parse returns false and nothing is sent.
bool BackEnd::link(SocialNetwork network, const SocialProfile& profile) {
    const auto id = parseInteger<std::uint64_t>(profile.id);
    if (!id) {
        engine::logWarning("drubo7::backend the social id {} is not a decimal 64-bit number",
                           quote(profile.id));
        return false;
    }
    const bool isFacebook = network == SocialNetwork::Facebook;
    // The id goes out as a bare number and the texts are quoted, as in
    // {"fb_id":123,"fb_name":"Ann",...}. The request uses the short prefixes, the reply the long
    // names facebook_id and twitter_id.
    const std::string body = fmt::format(
        R"({{"{0}_id":{1},"{0}_name":{2},"{0}_email":{3},"{0}_avatar":{4}}})", isFacebook ? "fb" : "tw", *id,
        quote(profile.name), quote(profile.email), quote(profile.avatar));
    const auto onReply = [this, network, isFacebook, id = *id](const Reply& reply) {
        std::uint64_t& linked = isFacebook ? currentUser->facebookId : currentUser->twitterId;
        // Without a usable id in the reply, the present one stays. Asked to link 123 and answered
        // with 77, the player ends up with 77 and the listener hears that 123 was refused.
        linked = reply.data[isFacebook ? "facebook_id" : "twitter_id"].asUInt64().value_or(linked);
        engine::logDebug("drubo7::backend user = {}", currentUser->toStringJSON());
        // The server answers with the id that the player has, and an id stays with whoever linked it first.
        if (linked != id) {
            listener->onLinkRefused(network, id);
            return;
        }
        listener->updateLogoutButton();
    };
    sendRequest(isFacebook ? requests_enum::LinkByFb : requests_enum::LinkByTw, body, onReply);
    return true;
}

void BackEnd::logOut() {
    if (!authorised) {
        engine::logDebug("drubo7::backend Please login before before logout");
        return;
    }
    // Frees the place before Connect() puts its own request there, and keeps the old one so that
    // its kind can be reported. An upload given up this way is not taken out of the outbox here.
    const std::optional<Request> givenUp = std::exchange(inFlight, std::nullopt);
    tmpToken.clear();
    // Connect() refuses to run while currentUser is set, so the player has to be cleared first.
    currentUser.reset();
    authorised = false;
    if (!deviceId.empty()) {
        Connect(deviceId);
    }
    // Told last, when the player is already cleared, so the listener meets the signed-out state.
    if (givenUp) {
        listener->onRequestFailed(givenUp->kind);
    }
    logConnectionBanner("guiLogout Ok    ");
    if (!state->getGameCenterPlayerName().empty()) {
        state->login();
    }
}

// Forgets the links on the device only and sends the server nothing. Zero stands for no link, and
// without a player there is nothing to do.
void BackEnd::logOutSocial() {
    if (currentUser) {
        currentUser->facebookId = 0;
        currentUser->twitterId = 0;
    }
}

} // namespace backend
