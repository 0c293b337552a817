#pragma once

#include "support/GameDriver.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

// The steps that the tests of matches are made of. Each returns when the game has settled.
namespace support {

void openLobby(GameDriver& game);
// From the lobby: types into the search popup and starts the search.
void searchFor(GameDriver& game, const std::string& typed);
// From the set-up: has an opponent drawn, and waits for the summary.
void drawOpponent(GameDriver& game);
// From the play screen to the screen between rounds. Returns the words that were found.
std::vector<std::string> playRound(GameDriver& game, int wordCount);

// Changes the balance behind the game's back.
void setServerStones(GameDriver& game, int stones);
// Whether the server, the game and its stone bar all have this balance.
testing::AssertionResult hasStones(GameDriver& game, int stones);

// Starts and skips a turn.
void passTurn(TestPlayer& player, int room, int startStage, int endStage);
// A player whose Facebook account has this id and the address "<nickname>@example.org".
TestPlayer facebookPlayer(TestServer& server, const std::string& nickname, int facebookId);

} // namespace support
