/*
 * Sends the requests about matches between players and passes their replies to the listener. Each
 * request method checks with maySend(), builds a JSON body and hands sendRequest() a handler,
 * which runs only once handleReply() has accepted the reply. Some need a signed-in player, others
 * just the temporary token, and starting a round needs a held dictionary too. Replies to a sent
 * round or a closed room also carry the player's totals, which handleReply() has stored before the
 * handler runs.
 */
#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "services/Log.h"

#include <fmt/format.h>

namespace backend {
namespace {

// These reach the log only when the precondition fails, since maySend() has its own text for a
// busy client. The caller just gets false.
constexpr std::string_view notLoggedIn = "drubo7::backend Please login";
constexpr std::string_view notReadyToPlay = "please login OR LOAD DICT";

} // namespace

// Returns members without the outer braces, so that the caller can put its own, such as the room,
// in front. The words must already be JSON, as they go between the brackets unquoted; an empty
// text gives "words_json":[].
std::string roundMembers(std::string_view language, int letters, const PlayedGame& game,
                         std::string_view words) {
    return fmt::format(R"("language":{}, "letters":{}, "score":{}, "time":{}, "bonus_hint_count":{}, )"
                       R"("bonus_solve_count":{}, "bonus_skip_count":{}, "words_json":[{}])",
                       quote(language), letters, game.score, game.time, game.change.hints, game.change.solves,
                       game.change.skips, words);
}

bool BackEnd::getMultiplayerGames() {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    // The body is empty because the headers from makeHeaders() already name the player.
    sendRequest(requests_enum::GetMultiplayerGames, "{}", [this](const Reply& reply) {
        const std::vector<RoomInfo> invites = reply.getRoomsInfoFromFataJSON("invites");
        const std::vector<RoomInfo> games = reply.getRoomsInfoFromFataJSON("games");
        engine::logDebug("drubo7::backend guiGetMultiplayerGames: {} invites, {} games", invites.size(),
                         games.size());
        listener->updateMultiplayerRooms(invites, games);
    });
    return true;
}

bool BackEnd::getRandomPlayer(const std::string& platform) {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    const std::string body = fmt::format(R"({{"platform":{}}})", quote(platform));
    sendRequest(requests_enum::GetRandomPlayer, body, [this](const Reply& reply) {
        // The reply is a local of handleReply(), so a handler takes out what it needs before it
        // returns.
        const JsonValue data = reply.data;
        engine::logDebug("drubo7::backend guiGetRandomPlayer");
        listener->updateRandomPlayer(
            {data.getInt("user_id"), data.getStr("name"), data.getStr("avatar_b64")});
    });
    return true;
}

bool BackEnd::getMultiplayerStones(const std::vector<SocialId>& ids) {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    std::vector<std::int64_t> facebook;
    std::vector<std::int64_t> twitter;
    // Splits the ids by network, keeping their order within each. Facebook 7, Twitter 9 and
    // Facebook 8 become {"ids_fb":[7, 8],"ids_tw":[9]}, and a network without ids sends an empty
    // list.
    for (const SocialId& social : ids) {
        (social.network == SocialNetwork::Facebook ? facebook : twitter).push_back(social.id);
    }
    const std::string body = fmt::format(R"({{"ids_fb":[{}],"ids_tw":[{}]}})", fmt::join(facebook, ", "),
                                         fmt::join(twitter, ", "));
    sendRequest(requests_enum::GetMultiplayerStones, body, [this](const Reply& reply) {
        engine::logDebug("drubo7::backend guiGetMultiplayerStones");
        listener->updateMultiplayerStones(reply.getUsersFromDataJSON("users"));
    });
    return true;
}

bool BackEnd::findUser(const std::string& email, const std::string& type) {
    // Asks for the temporary token only, as getRoomInfo() and createRoom() do, and not for a
    // signed-in player.
    if (!maySend(isConnected(), notLoggedIn)) {
        return false;
    }
    const std::string body = fmt::format(R"({{ "email":{}, "type":{} }})", quote(email), quote(type));
    sendRequest(requests_enum::FindUser, body, [this](const Reply& reply) {
        const JsonValue data = reply.data;
        engine::logDebug("drubo7::backend guiFindUser");
        // The same three values as a random player's, in the same order, but the name and avatar
        // stand under other keys.
        listener->onFindOpponent({data.getInt("user_id"), data.getStr("fb_name"), data.getStr("fb_avatar")});
    });
    return true;
}

bool BackEnd::getRoomInfo(int roomId) {
    if (!maySend(isConnected(), notLoggedIn)) {
        return false;
    }
    sendRequest(requests_enum::GetRoomInfo, fmt::format(R"({{"room_id":{}}})", roomId),
                [this](const Reply& reply) {
                    engine::logDebug("drubo7::backend guiGetRoomInfo");
                    listener->updateRoomInfo(reply.getRoomDetails());
                });
    return true;
}

bool BackEnd::createRoom(int rivalId, const std::string& roomLanguage, int roomLetters, bool rechallenge,
                         bool isFriend) {
    if (!maySend(isConnected(), notLoggedIn)) {
        return false;
    }
    // The language and letters are the room's own, whatever the selection is. The format {:d}
    // writes the flags as numbers: rival 12, "en", 5 letters, a rechallenge and no friend end in
    // "rechallenge":1, "friend":0.
    const std::string body =
        fmt::format(R"({{"rival_id":{}, "language":{}, "letters":{}, "rechallenge":{:d}, "friend":{:d}}})",
                    rivalId, quote(roomLanguage), roomLetters, rechallenge, isFriend);
    sendRequest(requests_enum::CreateMultiplayerGame, body, [this](const Reply& reply) {
        engine::logDebug("drubo7::backend guiCreateRoom");
        listener->onCreateRoom(reply.data.getInt("room_id"));
    });
    return true;
}

bool BackEnd::startMultiplayerGame(int roomId, int stage) {
    // It is enough that some dictionary is held: the room's language and letters play no part in
    // this check.
    if (!maySend(authorised && hasDictionary(), notReadyToPlay)) {
        return false;
    }
    const std::string body = fmt::format(R"({{"room_id":{}, "go_to_stage":{}}})", roomId, stage);
    sendRequest(requests_enum::StartMultiplayerGame, body, [this](const Reply& reply) {
        engine::logDebug("drubo7::backend guiStartMultiplayerGame");
        listener->onStartMultiplayerGame(reply.getTurn());
    });
    return true;
}

// Skipping sends a round that was not played, under the same request kind as a played one. It goes
// out directly and not through the outbox, so a skip refused because the client is busy is not
// kept for later.
bool BackEnd::skipMultiplayerGame(int roomId, int stage, const std::string& roomLanguage, int roomLetters) {
    if (!maySend(authorised, "please login")) {
        return false;
    }
    // The default PlayedGame makes the score, time and aid counts 0, and the empty text makes the
    // word list []. Room 3 and stage 2 start the body with "room_id":3, "go_to_stage":2.
    sendRound(fmt::format(R"({{"room_id":{}, "go_to_stage":{}, {} }})", roomId, stage,
                          roundMembers(roomLanguage, roomLetters, {}, "")));
    return true;
}

void BackEnd::sendRound(const std::string& json) {
    sendRequest(requests_enum::SendMultiplayerGame, json,
                [this](const Reply& reply) { onSendMultiplayerGame(reply); });
}

// Leaves out the totals, which takeTotals() has already given to the game state by the time a
// handler runs.
RoundResult BackEnd::readRound(const Reply& reply) const {
    return {
        .turn = reply.getTurn(),
        .bet = reply.data.getInt("bet"),
        .rounds = reply.getRounds(),
        .counters = reply.getCounters(),
        .multiplayerWins = reply.data.getInt("mp_wins"),
        .rechallengeCount = reply.data.getInt("rechallenge_count"),
        .friendGamesCount = reply.data.getInt("friendgames_count"),
    };
}

void BackEnd::onSendMultiplayerGame(const Reply& reply) {
    // Read for the log line alone, like the language, letters and game id below. A reply that
    // lacks the totals does not get this far.
    const Balances balances = reply.getBalances();
    const RoundResult result = readRound(reply);
    engine::logDebug("drubo7::backend rejected: {:d}, stage: {}, seed: {}, bet: {}, stones: {}, skips: {}, "
                     "hints: {}, solves: {}, rounds: {}, language: {}, letters: {}, game_id: {}",
                     result.turn.rejected, result.turn.stage, result.turn.seed, result.bet, balances.stones,
                     balances.skips, balances.hints, balances.solves, fmt::join(result.rounds, " "),
                     reply.data.getStr("language"), reply.data.getInt("letters"),
                     reply.data.getInt("game_id"));
    engine::logDebug("drubo7::backend guiSendMultiplayerGame");
    listener->onSendMultiplayerGame(result);
}

bool BackEnd::closeRoom(int roomId, bool isFinish) {
    if (!maySend(authorised, "please login ")) {
        return false;
    }
    const std::string body = fmt::format(R"({{"room_id":{}, "is_finish":{:d}}})", roomId, isFinish);
    sendRequest(requests_enum::CloseMultiplayerGame, body, [this](const Reply& reply) {
        // The listener hears what the server answered, which need not be what the request asked.
        // Any number but 0 counts as finished.
        const bool finished = reply.data.getInt("is_finish") != 0;
        engine::logDebug("drubo7::backend closeRoom, isFinish: {:d}", finished);
        listener->onCloseRoom(finished);
    });
    return true;
}

} // namespace backend
