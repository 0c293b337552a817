#pragma once

#include "Wire/ErrorCode.h"
#include "rules/Calendar.h"
#include "support/TestPlayer.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace support {

using backend::ErrorCode;
using server::secondsPerDay;

MATCHER_P(IsRefused, code, "") {
    *result_listener << "error " << arg.error() << ", data " << arg.data();
    return arg.error() == static_cast<int>(code);
}

// Numbers of a reply by their paths.
using Numbers = std::map<std::string, int>;

inline testing::AssertionResult holds(const ServerReply& reply, const Numbers& expected) {
    for (const auto& [path, number] : expected) {
        if (!reply.has(path) || reply.number(path) != number) {
            return testing::AssertionFailure()
                   << path << " is not " << number << " (error " << reply.error() << ") in " << reply.data();
        }
    }
    return testing::AssertionSuccess();
}

inline Numbers balances(int stones, int skips, int hints, int solves) {
    return {{"stones", stones},
            {"bonus_skip_count", skips},
            {"bonus_hint_count", hints},
            {"bonus_solve_count", solves}};
}

// Take away what a version of the database added, as steps towards an older one.
inline const std::string withoutEighthVersion = "ALTER TABLE clock DROP COLUMN calendar;";

inline const std::string withoutSeventhVersion =
    "DROP INDEX rooms_unstarted; DROP INDEX rooms_unstarted_by_age; DROP INDEX rooms_by_receiver;"
    "ALTER TABLE rooms DROP COLUMN created_at;"
    "CREATE INDEX rooms_by_receiver ON rooms (receiver_id, receiver_lists);";

// A server with a few words and two players who have just registered.
class ServerTest : public testing::Test {
protected:
    // Who lets the time of each game pass before uploading it.
    TestPlayer newPlayer(const std::string& nickname) { return TestPlayer::signedIn(server, nickname); }

    // With as many finds of one word as make the score possible.
    PlayedGame scoring(int score) const {
        return {.score = score, .words = {{server.wordId("STOP"), score / 10}}};
    }

    // Every row of the tables that requests write to, leaving out the tokens.
    TestServer::Table gameState() const {
        return server.sql("SELECT * FROM players; SELECT * FROM links; SELECT * FROM achievements;"
                          "SELECT * FROM games; SELECT * FROM player_words; SELECT * FROM rankings;"
                          "SELECT * FROM ranking_bands; SELECT * FROM rooms");
    }

    TestServer server{
        {{"en", {"STOP: To \"halt\".", "POTS", "TOPS", "WORD: A unit of language.", "GAME", "STONE"}},
         {"ru", {"ГОРА", "РОГА"}}}};
    TestPlayer ann = newPlayer("Ann");
    TestPlayer bob = newPlayer("Bob");
};

} // namespace support
