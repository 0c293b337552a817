/*
 * Ties players to their accounts in social networks and looks up other players: by e-mail or
 * nickname, at random, or by lists of friends' ids. One Network record per service holds the
 * member names, so linkTo and getMultiplayerStones run the same code for both. Drawing the house
 * in getRandomPlayer leaves an offer that creating a match with it later claims.
 */
#include "actions/Actions.h"
#include "protocol/Secrets.h"
#include "rules/Calendar.h"
#include "storage/Links.h"

#include <map>

namespace server::actions {
namespace {

constexpr std::size_t maxEmailSize = 254;
constexpr std::size_t maxAvatarSize = 2048;
constexpr std::size_t maxFriends = 10'000;
constexpr std::time_t recently = 14 * secondsPerDay;
// A random opponent is one of so many who were here last, and so are likely to answer.
constexpr int randomCandidates = 100;
constexpr int nobody = -1;

// The names by which requests and replies speak of a social network.
struct Network {
    const char* code;
    const char* id;
    const char* email;
    const char* avatar;
    const char* linkedId;
    const char* friendIds;
    ErrorCode emptyId;
};

constexpr Network facebook{
    "fb", "fb_id", "fb_email", "fb_avatar", "facebook_id", "ids_fb", ErrorCode::EmptyFacebookId};
constexpr Network twitter{
    "tw", "tw_id", "tw_email", "tw_avatar", "twitter_id", "ids_tw", ErrorCode::EmptyTwitterId};

// An account that another player holds is not taken over, and that is no error: the reply tells
// the caller's own link as stored. If player 7 holds account 500 and player 9 asks for it, nothing
// is written, and player 9 is told the id linked before.
Json linkTo(const Network& network, const Call& call) {
    const Link link{.network = network.code,
                    .socialId = call.params[network.id].wideInteger(),
                    .email = call.params[network.email].text(),
                    .avatar = call.params[network.avatar].text()};
    require(link.socialId != 0, network.emptyId, "the id is empty");
    require(link.email.size() <= maxEmailSize, ErrorCode::WrongParams, "the e-mail address is too long");
    require(link.avatar.size() <= maxAvatarSize, ErrorCode::AvatarTooLarge,
            "the avatar's address is too long");
    Links links(call.database);
    const int owner = links.owner(link.network, link.socialId);
    // The owner may link again, which stores the new e-mail address and avatar.
    if (owner == 0 || owner == call.playerId) {
        links.set(call.playerId, link);
    }
    return Json::object().set(network.linkedId,
                              static_cast<std::uint64_t>(links.socialId(call.playerId, link.network)));
}

} // namespace

Json linkByFb(Call& call) {
    return linkTo(facebook, call);
}

Json linkByTw(Call& call) {
    return linkTo(twitter, call);
}

Json findUser(Call& call) {
    const std::string wanted = call.params["email"].text();
    const std::string type = call.params["type"].text();
    require(type == "fb" || type == "gp", ErrorCode::WrongParams, "no such type");
    Links links(call.database);
    // The member is called email, but for type gp it holds a nickname.
    const int id = type == "fb" ? links.findByEmail(wanted, call.playerId)
                                : call.players().findByNickname(wanted, call.playerId);
    const std::optional<Player> found = call.players().find(id);
    // The game words its notice by the name that comes with a failed search.
    return Json::object()
        .set("user_id", found ? id : nobody)
        .set("fb_name", found ? found->nickname : type)
        .set("fb_avatar", links.avatar(id));
}

Json getRandomPlayer(Call& call) {
    const std::vector<int> ids =
        call.players().activeSince(call.now - recently, call.playerId, randomCandidates);
    // With 100 ids the index runs from 0 to 99; with none, the house steps in.
    const int id = ids.empty() ? housePlayerId : ids[randomBetween(0, static_cast<int>(ids.size()) - 1)];
    if (id == housePlayerId) {
        // Unless it is a re-challenge, createMultiplayerGame refuses a match with the house when
        // it cannot claim this offer.
        call.players().offerHouse(call.playerId);
    }
    return Json::object()
        .set("user_id", id)
        .set("name", call.players().find(id).value().nickname)
        .set("avatar_b64", Links(call.database).avatar(id));
}

Json getMultiplayerStones(Call& call) {
    // A player's row holds only the ids that the caller knew already.
    std::map<int, std::map<std::string_view, std::uint64_t>> friends;
    for (const Network& network : {facebook, twitter}) {
        const std::vector<Params> ids = call.params[network.friendIds].list();
        // The limit holds for each network alone, so one request may bring 20,000 ids.
        require(ids.size() <= maxFriends, ErrorCode::TooLarge, "too many friends");
        for (const Params& id : ids) {
            const int owner = Links(call.database).owner(network.code, id.wideInteger());
            // Ids that nobody has linked, and the caller's own, get no row.
            if (owner != 0 && owner != call.playerId) {
                // Rows are kept by player, so a friend known in both networks appears once, with
                // both fb_id and tw_id.
                friends[owner][network.id] = static_cast<std::uint64_t>(id.wideInteger());
            }
        }
    }
    Json users = Json::array();
    for (const auto& [id, socialIds] : friends) {
        const Player player = call.players().find(id).value();
        Json user = Json::object()
                        .set("user_id", id)
                        .set("name", player.nickname)
                        .set("stones", player.balances.stones);
        for (const auto& [member, socialId] : socialIds) {
            user.set(member, socialId);
        }
        users.push(user);
    }
    return Json::object().set("users", users);
}

} // namespace server::actions
