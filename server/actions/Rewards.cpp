#include "Wire/Packs.h"
#include "Wire/Scoring.h"
#include "actions/Actions.h"
#include "actions/Records.h"
#include "actions/Upload.h"
#include "rules/Calendar.h"
#include "storage/Achievements.h"
#include "storage/Rooms.h"

namespace server::actions {
namespace {

const Station& stationNamed(const Params& name) {
    const Station* station = stationOf(backend::toAchievementsEnum(name.text()));
    require(station, ErrorCode::WrongParams, "no such achievement");
    return *station;
}

} // namespace

Json sendGame(Call& call) {
    call.requireCaller("user_id");
    // The same game again, under a token of a later run, is accepted and not paid twice.
    if (const std::optional<Uploads::Kept> kept = keptUpload(call)) {
        return uploadReply(call, kept->gameId);
    }
    const Game game = readGame(call);
    spendRealTime(call, game);
    call.players().changeBalances(call.playerId, {.stones = backend::stonesFor(game.score)});
    const std::int64_t gameId = recordGame(call, game);
    keepUpload(call, {.gameId = gameId});
    return uploadReply(call, gameId);
}

Json sendBonuses(Call& call) {
    Balances change = call.aidChange();
    change.stones = call.params["stones"].integer();
    if (backend::isPack(change)) {
        require(call.caller().balances.stones + change.stones >= 0, ErrorCode::WrongParams, "too few stones");
    } else if (backend::isDailyAid(change)) {
        require(call.players().claimDailyAid(call.playerId, dayOf(call.now)), ErrorCode::WrongParams,
                "today's bonus has been taken");
    } else if (change == backend::lostWordGift) {
        // The result screen of a game that was played offline asks as well: it is answered, and pays nothing.
        if (!call.players().claimDefinitionStone(call.playerId)) {
            change = {};
        }
    } else {
        require(change == Balances{}, ErrorCode::WrongParams, "no such bonus");
    }
    call.players().changeBalances(call.playerId, change);
    return call.balancesReply();
}

Json sendAchievements(Call& call) {
    Achievements achievements(call.database);
    const bool isPlaying = Rooms(call.database).isPlaying(call.playerId);
    for (const Params& name : call.params["achievement_names"].list()) {
        const Station& station = stationNamed(name);
        if (showsReached(call, station)) {
            achievements.raise(call.playerId, station);
        } else if (isPlaying && isReachedInRound(station)) {
            // The play screen reports a round's stations before the round itself is uploaded.
            achievements.hold(call.playerId, station);
        }
        // Any other is refused alone: the reply's list shows it where it was, and the rest of the claim
        // stands.
    }
    return Json::object().set("achievements", achievementList(call));
}

Json approveAchievement(Call& call) {
    if (Achievements(call.database).approve(call.playerId, stationNamed(call.params["achievement"]))) {
        call.players().changeBalances(call.playerId, {.stones = stonesPerStage});
    }
    return call.balancesReply().set("achievements", achievementList(call));
}

Json achievementList(const Call& call) {
    Json list = Json::array();
    for (const Station& station : stations) {
        Json goals = Json::array();
        Json rewards = Json::array();
        for (int stage = 0; stage < station.stageCount; ++stage) {
            goals.push(station.goals[stage]);
            rewards.push(stonesPerStage);
        }
        const Achievements::Progress progress = Achievements(call.database).progress(call.playerId, station);
        list.push(Json::object()
                      .set("name", backend::achievementToString(station.kind))
                      .set("stage", progress.stage)
                      .set("approved_count", progress.approved)
                      .set("stage_count", station.stageCount)
                      .set("x_per_stage", goals)
                      .set("stones_per_stage", rewards));
    }
    return list;
}

} // namespace server::actions
