#include "actions/Actions.h"
#include "actions/Upload.h"
#include "rules/Calendar.h"
#include "storage/Achievements.h"

namespace server::actions {
namespace {

const Station& stationNamed(const Params& name) {
    const backend::achievements_enum kind = backend::toAchievementsEnum(name.text());
    for (const Station& station : stations) {
        if (station.kind == kind) {
            return station;
        }
    }
    throw Refusal(ErrorCode::WrongParams, "no such achievement");
}

} // namespace

Json sendGame(Call& call) {
    call.requireCaller("user_id");
    const Game game = readGame(call);
    call.players().changeBalances(call.playerId, {.stones = stonesForScore(game.score)});
    return uploadReply(call, recordGame(call, game));
}

Json sendBonuses(Call& call) {
    Balances change = call.aidChange();
    change.stones = call.params["stones"].integer();
    if (isPack(change)) {
        require(call.caller().balances.stones + change.stones >= 0, ErrorCode::WrongParams, "too few stones");
    } else if (isDailyAid(change)) {
        require(call.players().claimDailyAid(call.playerId, dayOf(call.now)), ErrorCode::WrongParams,
                "today's bonus has been taken");
    } else {
        require(change == Balances{} || change == lostWordGift, ErrorCode::WrongParams, "no such bonus");
    }
    call.players().changeBalances(call.playerId, change);
    return call.balancesReply();
}

Json sendAchievements(Call& call) {
    for (const Params& name : call.params["achievement_names"].list()) {
        Achievements(call.database).raise(call.playerId, stationNamed(name));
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
