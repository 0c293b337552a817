/*
 * Reads and checks the request members that several actions share, refusing a bad one with an
 * error code. The helpers build on each other: wordList goes through language and letters, so it
 * refuses whatever they refuse. Players are read afresh from the database, so balancesReply tells
 * what the action has changed before calling it.
 */
#include "actions/Call.h"

#include "Wire/Names.h"
#include "limits/AddressBuckets.h"
#include "words/WordLists.h"

namespace server {

Player Call::playerNamedBy(const char* member) const {
    const std::optional<Player> player = players().find(params[member].integer());
    require(player.has_value(), ErrorCode::NoSuchUser, "no such player");
    return *player;
}

void Call::requireCaller(const char* member) const {
    // A visitor's playerId is 0, so without the second test a member of 0 would pass for the
    // caller.
    require(params[member].integer() == playerId && playerId != 0, ErrorCode::LoginRequired,
            "not signed in as that player");
}

void Call::spendNewAccount() const {
    require(addresses.take(AddressBuckets::Kind::NewAccount, address, now), ErrorCode::TooManyFromAddress,
            "too many new accounts from this address lately: try again later");
}

std::string Call::language() const {
    std::string code = params["language"].text();
    require(backend::toLanguageEnum(code) != backend::language_enum::None, ErrorCode::WrongParams,
            "no such language");
    return code;
}

int Call::letters() const {
    return params["letters"].integer(backend::minLetters, backend::maxLetters);
}

const WordList& Call::wordList() const {
    const WordList* list = wordLists.find(language(), letters());
    require(list, ErrorCode::NoWords, "no such word list");
    return *list;
}

Balances Call::aidChange() const {
    return {.skips = params["bonus_skip_count"].integer(),
            .hints = params["bonus_hint_count"].integer(),
            .solves = params["bonus_solve_count"].integer()};
}

Json Call::balancesReply() const {
    // One read serves all four members, so they agree with each other.
    const Balances balances = caller().balances;
    return Json::object()
        .set("stones", balances.stones)
        .set("bonus_skip_count", balances.skips)
        .set("bonus_hint_count", balances.hints)
        .set("bonus_solve_count", balances.solves);
}

} // namespace server
