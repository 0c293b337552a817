#pragma once

#include "protocol/Json.h"
#include "protocol/Params.h"
#include "storage/Players.h"

namespace server {

class AddressBuckets;
class WordList;
class WordLists;

// One request on its way through an action: who asks, for what, and the means to answer.
struct Call {
    Players players() const { return Players(database); }
    // As the database has the caller now.
    Player caller() const { return players().find(playerId).value(); }
    // Refuses an id that names nobody.
    Player playerNamedBy(const char* member) const;
    // Refuses a member that names anyone but the caller.
    void requireCaller(const char* member) const;

    // The members that many requests share.
    std::string language() const;
    int letters() const;
    const WordList& wordList() const;
    // The three aids, as changes.
    Balances aidChange() const;

    // The start of the many replies that tell the caller's stones and aids.
    Json balancesReply() const;

    // Takes one of the new accounts that the caller's address may still make, or refuses.
    void spendNewAccount() const;

    Database& database;
    WordLists& wordLists;
    Params params;
    std::string_view deviceId;
    AddressBuckets& addresses;
    // The group that the caller's address counts in.
    const std::string& address;
    std::time_t now = 0; // By the calendar.
    // On the server's time line, which counts only what really passed: allowances and turns count by it.
    std::time_t realTime = 0;
    int playerId = 0; // 0 until signed in.
};

} // namespace server
