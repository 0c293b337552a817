/*
 * Finds the action for a request's name and carries it out under the rules of its token. An action
 * that needs no token, or one that a visitor calls with any token, just runs. For the others
 * performOnce checks the session, compares the request with the one whose reply the session keeps,
 * and then either repeats that reply or performs the action, adds a new token and keeps the
 * result. The session read at the start stays as it was, while call.playerId changes on a sign-in.
 */
#include "actions/Dispatch.h"

#include "actions/Actions.h"
#include "protocol/Secrets.h"
#include "storage/Sessions.h"

#include <fmt/core.h>

namespace server {
namespace {

using backend::requests_enum;

// findAction returns the first row of a kind, and a kind without a row is not found. authenticate
// goes by the access given here, so an action that relies on a signed-in caller needs PlayerToken.
constexpr std::array allActions{
    Action{requests_enum::GetTmpToken, Access::NoToken, actions::getTmpToken},
    Action{requests_enum::LoginByGp, Access::TemporaryToken, actions::loginByGp},
    Action{requests_enum::LoginAsAnon, Access::TemporaryToken, actions::loginAsAnon},
    Action{requests_enum::CreateAnon, Access::TemporaryToken, actions::createAnon},
    Action{requests_enum::GetRandomWord, Access::AnyToken, actions::getRandomWord},
    Action{requests_enum::GetDefinition, Access::AnyToken, actions::getDefinition},
    Action{requests_enum::GetDictionary, Access::AnyToken, actions::getDictionary},
    Action{requests_enum::GetLeaderboard, Access::AnyToken, actions::getLeaderboard},
    Action{requests_enum::GetUserStatistic, Access::AnyToken, actions::getUserStatistic},
    Action{requests_enum::DeleteAnon, Access::PlayerToken, actions::deleteAnon},
    Action{requests_enum::MigrateUser, Access::PlayerToken, actions::migrateUser},
    Action{requests_enum::LinkByFb, Access::PlayerToken, actions::linkByFb},
    Action{requests_enum::LinkByTw, Access::PlayerToken, actions::linkByTw},
    Action{requests_enum::FindUser, Access::PlayerToken, actions::findUser},
    Action{requests_enum::GetRandomPlayer, Access::PlayerToken, actions::getRandomPlayer},
    Action{requests_enum::GetMultiplayerStones, Access::PlayerToken, actions::getMultiplayerStones},
    Action{requests_enum::SendGame, Access::PlayerToken, actions::sendGame},
    Action{requests_enum::SendBonuses, Access::PlayerToken, actions::sendBonuses},
    Action{requests_enum::SendAchievements, Access::PlayerToken, actions::sendAchievements},
    Action{requests_enum::ApproveAchievement, Access::PlayerToken, actions::approveAchievement},
    Action{requests_enum::GetUserGameProgress, Access::PlayerToken, actions::getUserGameProgress},
    Action{requests_enum::CreateMultiplayerGame, Access::PlayerToken, actions::createMultiplayerGame},
    Action{requests_enum::GetRoomInfo, Access::PlayerToken, actions::getRoomInfo},
    Action{requests_enum::GetMultiplayerGames, Access::PlayerToken, actions::getMultiplayerGames},
    Action{requests_enum::StartMultiplayerGame, Access::PlayerToken, actions::startMultiplayerGame},
    Action{requests_enum::SendMultiplayerGame, Access::PlayerToken, actions::sendMultiplayerGame},
    Action{requests_enum::CloseMultiplayerGame, Access::PlayerToken, actions::closeMultiplayerGame},
};

Session authenticate(Access access, const Request& request, const Call& call) {
    const std::optional<Session> session = Sessions(call.database).find(request.token, call.now);
    require(session.has_value(), ErrorCode::LoginRequired, "the token is wrong or too old");
    const bool isSignedIn = session->playerId != 0;
    // The ids are compared as text: player 7 may send "7" or nothing, but not "07". With a
    // temporary token, any user id is refused.
    require(request.userId.empty() || (isSignedIn && request.userId == std::to_string(session->playerId)),
            ErrorCode::LoginRequired, "not signed in as that player");
    require(isSignedIn || access != Access::PlayerToken, ErrorCode::LoginRequired, "not signed in");
    require(!isSignedIn || access != Access::TemporaryToken, ErrorCode::WrongParams, "signed in already");
    return *session;
}

// Needs call.playerId to name an existing player, as caller() throws otherwise. A sign-in can
// therefore be admitted only after its action has run.
void admitPlayer(const Call& call) {
    require(!call.caller().isBanned, ErrorCode::Banned, "this player is banned");
    call.players().markActive(call.playerId, call.now);
}

// It covers the token, so the same wish made with the next token is a new request.
std::string fingerprintOf(const Request& request) {
    // The line breaks hold the parts apart: action "ab" with token "c" gives another text than "a"
    // with "bc".
    return hashOf(
        fmt::format("{}\n{}\n{}\n{}", request.action, request.token, request.deviceId, request.body));
}

Json performOnce(const Action& action, const Request& request, Call& call) {
    if (action.access == Access::NoToken) {
        return action.perform(call);
    }
    const Session session = authenticate(action.access, request, call);
    call.playerId = session.playerId;
    if (call.playerId != 0) {
        // The ban is checked before the resend, so a banned player does not get even a kept reply.
        admitPlayer(call);
    } else if (action.access == Access::AnyToken) {
        // A visitor changes nothing, so a resend does no harm.
        return action.perform(call);
    }

    Sessions sessions(call.database);
    const std::string fingerprint = fingerprintOf(request);
    if (fingerprint == session.fingerprint) {
        return Json(sessions.keptReply(session));
    }
    Json data = action.perform(call);
    // Only a sign-in gets here with 0 in its session: visitors to AnyToken actions have returned
    // already, and PlayerToken actions refuse them. The session still tells how the request came
    // in, while call.playerId is now the action's result.
    if (session.playerId == 0) {
        admitPlayer(call);
        data.set("token", sessions.open(call.playerId, call.now));
    } else {
        data.set("token", sessions.roll(session, call.now));
    }
    // The token must be in the data by now, so that a resend gets the same next token as the first
    // reply.
    sessions.keep(session, fingerprint, data.text());
    return data;
}

} // namespace

const Action* findAction(std::string_view name) {
    const requests_enum kind = backend::toRequestsEnum(name);
    for (const Action& action : allActions) {
        if (action.kind == kind) {
            return &action;
        }
    }
    return nullptr;
}

Answer dispatch(const Action& action, const Request& request, Call& call) {
    Answer answer{.data = performOnce(action, request, call)};
    // Two things stay out of the kept reply: a word list for its size, and the service id for its secrecy.
    if (action.kind == requests_enum::GetDictionary) {
        // Added after performOnce, so a resend gets the list too, looked up again from the same
        // params.
        answer.download = &call.wordList();
    } else if (action.kind == requests_enum::LoginByGp) {
        answer.data.set("google_play_id", call.params["google_play_id"].text());
    }
    return answer;
}

} // namespace server
