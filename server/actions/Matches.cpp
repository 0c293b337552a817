#include "actions/Actions.h"
#include "actions/Referee.h"
#include "actions/Upload.h"
#include "protocol/Secrets.h"
#include "storage/Links.h"

namespace server::actions {
namespace {

// The server's clock counts whole seconds, so a turn may have lasted almost one more than it tells.
constexpr std::time_t clockStep = 1;
// The game starts a room's first turn as soon as it has made the room, so one that nobody has started is a
// start that failed or was left. A few are as many as the lobby shows at once.
constexpr int mostUnstarted = 5;

// Another pair's room is refused like one that does not exist.
Room ownRoom(const Call& call) {
    const std::optional<Room> room =
        Rooms(call.database).find(call.params["room_id"].integer(), call.playerId);
    require(room.has_value(), ErrorCode::WrongParams, "no such room");
    return *room;
}

// Adds what every reply about a room tells of it.
Json describe(const Room& room, Side side, Json reply = Json::object()) {
    reply.set("room_id", room.id)
        .set("language", room.language)
        .set("letters", room.letters)
        // What the match is played for, which the winner is told.
        .set("bet", Referee::stakeOf(room, Side::Receiver))
        .set("stage", room.match.stage)
        .set("seed", room.match.seed());
    for (int round = 0; round < Match::roundCount; ++round) {
        reply.set("round" + std::to_string(round + 1), static_cast<int>(room.match.result(round, side)));
    }
    return reply;
}

Json lobbyRow(const Call& call, const Room& room, Offer offer) {
    const Side side = room.sideOf(call.playerId);
    const int opponentId = room.opponentOf(call.playerId);
    return describe(room, side)
        .set("is_your", side == Side::Sender)
        .set("enemy_id", opponentId)
        .set("name", call.players().find(opponentId).value().nickname)
        .set("avatar", Links(call.database).avatar(opponentId))
        .set("play_turn", offer == Offer::PlayTurn)
        .set("play_again", offer == Offer::PlayAgain)
        .set("waiting", offer == Offer::Waiting)
        .set("skip", offer == Offer::Skip)
        .set("finish", offer == Offer::Finish)
        .set("close", offer != Offer::Skip && offer != Offer::Finish);
}

// Records the round and moves the room on, if the round is the one that the caller's turn is playing. A
// replay that the opponent overtook is rejected, and its cost is given back.
Uploads::Kept uploadRound(const Call& call, Room& room, Side side) {
    Game game = readGame(call);
    game.isRound = true;
    require(game.language == room.language && game.letters == room.letters, ErrorCode::WrongParams,
            "the room has another word list");
    // A skipped turn comes without a seed, and without words.
    const bool isThisRound =
        call.params.has("seed") ? call.params["seed"].wideInteger() == room.match.seed() : game.words.empty();
    Uploads::Kept kept{.rejected = !room.match.acceptsUpload(side, call.params["go_to_stage"].integer()) ||
                                   !isThisRound,
                       .roomId = room.id};
    if (kept.rejected) {
        refundOvertakenReplay(call, room.id);
    } else {
        const std::time_t turnSeconds =
            call.realTime - Rooms(call.database).turnStartedAt(room.id) + clockStep;
        require(game.leastRealTimeOfItsOwn() <= turnSeconds * 1000, ErrorCode::WrongParams,
                "the round claims more time than its turn has had");
        spendRealTime(call, game);
        kept.gameId = recordGame(call, game);
        Referee(call.database, room).upload(game.score);
    }
    keepUpload(call, kept);
    return kept;
}

} // namespace

Json createMultiplayerGame(Call& call) {
    const int rivalId = call.playerNamedBy("rival_id").id;
    require(rivalId != call.playerId, ErrorCode::WrongParams, "a match needs two players");
    // Refuses a match that nobody could get the words for.
    call.wordList();
    Rooms rooms(call.database);
    rooms.removeOldUnstartedOf(call.playerId, call.now);
    rooms.removeSomeOldUnstarted(call.now);
    // They cost nothing, and the receiver cannot see them.
    require(rooms.unstartedBy(call.playerId) < mostUnstarted, ErrorCode::TooManyChallenges,
            "too many challenges that nobody has started");
    Room room{.sender = {call.playerId},
              .receiver = {rivalId},
              .language = call.language(),
              .letters = call.letters(),
              .isRechallenge = call.params["rechallenge"].flag(),
              .isFriendly = call.params["friend"].flag()};
    // The game has charged a re-challenge nothing, so one that is not free cannot become a match that is
    // paid.
    require(!room.isRechallenge || rooms.claimRechallenge(call.playerId, rivalId), ErrorCode::WrongParams,
            "no finished match to challenge again");
    // The house's stake comes from nothing, so it plays only those for whom it was drawn.
    require(rivalId != housePlayerId || room.isRechallenge || call.players().claimHouseOffer(call.playerId),
            ErrorCode::WrongParams, "the house was not drawn");
    for (Match::Round& round : room.match.rounds) {
        round.seed = randomBetween(1, std::numeric_limits<int>::max());
    }
    return Json::object().set("room_id", rooms.add(room, call.now));
}

Json getRoomInfo(Call& call) {
    const Room room = ownRoom(call);
    const Side side = room.sideOf(call.playerId);
    return describe(room, side)
        .set("is_creator", side == Side::Sender)
        .set("enemyId", room.opponentOf(call.playerId));
}

Json getMultiplayerGames(Call& call) {
    Json invites = Json::array();
    Json games = Json::array();
    Rooms rooms(call.database);
    rooms.removeOldUnstartedOf(call.playerId, call.now);
    for (Room& room : rooms.shownTo(call.playerId)) {
        Referee(call.database, room).playHouseTurns();
        const Offer offer = room.match.offer(room.sideOf(call.playerId));
        if (offer != Offer::Nothing) {
            (offer == Offer::Invite ? invites : games).push(lobbyRow(call, room, offer));
        }
    }
    return Json::object().set("invites", invites).set("games", games);
}

Json startMultiplayerGame(Call& call) {
    Room room = ownRoom(call);
    const Side side = room.sideOf(call.playerId);
    const bool isStarted = Referee(call.database, room).start(side, call.params["go_to_stage"].integer());
    if (isStarted) {
        Rooms(call.database).markTurnStarted(room.id, call.realTime);
    }
    return describe(room, side).set("rejected", !isStarted);
}

Json sendMultiplayerGame(Call& call) {
    Room room = ownRoom(call);
    const Side side = room.sideOf(call.playerId);
    // The same round again, under a token of a later run, gets the answer that it had. The key of another
    // upload is no round of this room's, and records nothing.
    const std::optional<Uploads::Kept> repeat = keptUpload(call);
    const Uploads::Kept kept = !repeat                    ? uploadRound(call, room, side)
                               : repeat->answers(room.id) ? *repeat
                                                          : Uploads::Kept{.rejected = true};
    const bool isAccepted = !kept.rejected;
    const std::int64_t gameId = kept.gameId;
    const MatchCounts counts = call.caller().matchCounts;
    return describe(room, side, uploadReply(call, gameId))
        .set("rejected", !isAccepted)
        .set("mp_wins", counts.wins)
        .set("rechallenge_count", counts.rechallenges)
        .set("friendgames_count", counts.friendMatches);
}

Json closeMultiplayerGame(Call& call) {
    Room room = ownRoom(call);
    const bool isFinish = call.params["is_finish"].flag();
    require(!isFinish || room.match.winner().has_value(), ErrorCode::WrongParams, "the match is not over");
    Referee(call.database, room).cancel(room.sideOf(call.playerId));
    return call.balancesReply().set("is_finish", isFinish);
}

} // namespace server::actions
