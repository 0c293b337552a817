/*
 * Hands out temporary tokens, signs players in, and creates, deletes and merges anonymous
 * accounts. The sign-in actions set call.playerId, and accountReply then describes that player, so
 * the id must be set first. Deleting and merging work on a second account, found by nickname and
 * device, while call.playerId stays the account that remains. Each action runs inside the
 * transaction of its request, which is not committed when a refusal is thrown.
 */
#include "actions/Actions.h"
#include "actions/Referee.h"
#include "protocol/Secrets.h"
#include "storage/Achievements.h"
#include "storage/Games.h"
#include "storage/Links.h"
#include "storage/Ranking.h"
#include "storage/Sessions.h"
#include "storage/Uploads.h"

#include <utf8.h>

namespace server::actions {
namespace {

// In code points, not bytes.
constexpr int maxNicknameLength = 40;

// A long name is cut: the player cannot change it in the game, and must still get in.
std::string givenNickname(const Call& call) {
    std::string nickname = call.params["nickname"].text();
    require(!nickname.empty(), ErrorCode::EmptyNickname, "the nickname is empty");
    auto end = nickname.begin();
    // Steps over whole code points, so the cut never splits one: of 50 two-byte letters, the first
    // 40 stay, which is 80 bytes.
    for (int length = 0; length < maxNicknameLength && end != nickname.end(); ++length) {
        utf8::unchecked::next(end);
    }
    nickname.erase(end, nickname.end());
    return nickname;
}

std::string freshNickname(const Call& call) {
    // Each clash widens the choice.
    std::string nickname = "Player" + std::to_string(randomBetween(10'000, 99'999));
    // If Player48213 is taken, a digit is added, as in Player482137, until a name is free.
    while (call.players().isNicknameTaken(nickname)) {
        nickname += std::to_string(randomBetween(0, 9));
    }
    return nickname;
}

std::string deviceHash(const Call& call) {
    require(!call.deviceId.empty(), ErrorCode::WrongDevice, "the device id is missing");
    return hashOf(call.deviceId);
}

// Name and device must both match. The name is cut as at sign-in, and 0 means that no account was
// found.
int ownAnonymousAccount(const Call& call) {
    const int id = call.players().findAnonymous(givenNickname(call), deviceHash(call));
    require(id != 0, ErrorCode::NoAccount, "this device has no account of that name");
    return id;
}

// The anonymous account that the caller leaves behind.
int formerAccount(const Call& call) {
    const int id = ownAnonymousAccount(call);
    // Keeps deleteAnon from removing, and migrateUser from merging, the very account that is to
    // remain.
    require(id != call.playerId, ErrorCode::WrongParams, "that account is the one signed in");
    return id;
}

Json accountReply(const Call& call, bool isNew) {
    return call.balancesReply()
        .set("user_id", call.playerId)
        .set("nickname", call.caller().nickname)
        .set("email", Links(call.database).email(call.playerId))
        .set("is_new", isNew)
        .set("achievements", achievementList(call));
}

} // namespace

Json getTmpToken(Call& call) {
    return Json::object().set("token", Sessions(call.database).openTemporary(call.now));
}

Json loginByGp(Call& call) {
    const std::string nickname = givenNickname(call);
    const std::string serviceId = call.params["google_play_id"].text();
    require(!serviceId.empty(), ErrorCode::EmptyId, "the id is empty");
    const std::string serviceHash = hashOf(serviceId);
    call.playerId = call.players().findByService(serviceHash);
    const bool isNew = call.playerId == 0;
    if (isNew) {
        // Only an unknown id counts against the address's quota for new accounts, and it does so
        // before the account is added.
        call.spendNewAccount();
        call.playerId = call.players().add(nickname, serviceHash, "", call.now, call.realTime);
    } else {
        // A returning player takes on the nickname sent with this sign-in.
        call.players().rename(call.playerId, nickname, call.now);
    }
    return accountReply(call, isNew);
}

Json loginAsAnon(Call& call) {
    call.playerId = ownAnonymousAccount(call);
    return accountReply(call, false);
}

Json createAnon(Call& call) {
    // Comes first, so that a request without a device id is refused before it spends any quota.
    const std::string device = deviceHash(call);
    call.spendNewAccount();
    call.playerId = call.players().add(freshNickname(call), "", device, call.now, call.realTime);
    return accountReply(call, true);
}

Json deleteAnon(Call& call) {
    const int former = formerAccount(call);
    // Done while the account still exists, because each game is cancelled from its side of the
    // room.
    for (Room& room : Rooms(call.database).listedBy(former)) {
        Referee(call.database, room).cancel(room.sideOf(former));
    }
    call.players().remove(former);
    return call.balancesReply();
}

Json migrateUser(Call& call) {
    call.requireCaller("user_id");
    const int former = formerAccount(call);
    // The account was found just above, so the result can be used unchecked. Nothing of a banned
    // account is carried over.
    require(!call.players().find(former)->isBanned, ErrorCode::Banned, "that player is banned");
    // Otherwise any number of new accounts could spend their starting stones on packs and hand those over.
    require(call.players().claimMerge(call.playerId), ErrorCode::WrongParams,
            "this account cannot take in another");
    // Only games between the two accounts are cancelled, since after the merge one player would
    // hold both sides. If 7 merges into 12, the room of 7 against 12 is cancelled, and that of 7
    // against 30 is left to the merge of rooms.
    for (Room& room : Rooms(call.database).listedBy(former)) {
        if (room.opponentOf(former) == call.playerId) {
            Referee(call.database, room).cancel(room.sideOf(former));
        }
    }
    call.players().merge(former, call.playerId, call.realTime);
    Games(call.database).merge(former, call.playerId);
    Ranking::merge(call.database, former, call.playerId);
    Rooms(call.database).merge(former, call.playerId);
    Achievements(call.database).merge(former, call.playerId);
    Links(call.database).merge(former, call.playerId);
    Uploads(call.database).merge(former, call.playerId);
    // Last, because every merge above still refers to the former account by its id.
    call.players().remove(former);
    return accountReply(call, false);
}

} // namespace server::actions
