/*
 * Steps for the screens under progress: one taps a station on the map, the others put games and
 * ranked players on the server.
 */
#include "progress/ProgressSteps.h"

#include "Progress/MetroLine.h"
#include "support/TestPlayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {

void tapStation(GameDriver& game, Station station) {
    game.wait(0.25f);
    // Stations are numbered from 1, the pictures found on the screen from 0.
    game.tap(MetroLine::of(station.line).buttonPicture, station.number - 1);
    game.wait(0.25f);
}

// At least one found word is needed, because its letters become those of the game.
void uploadGame(GameDriver& game, int score, int seconds, const std::vector<std::string>& found,
                const std::vector<std::string>& missed) {
    PlayedGame played{.score = score,
                      .words = {},
                      .seconds = seconds,
                      .language = game.state().getLanguagesPrefix(),
                      .letters = backend::Word::getLetters(found.front())};
    for (const std::string& word : found) {
        played.words.push_back({.id = game.server.wordId(word)});
    }
    for (const std::string& word : missed) {
        // The counts are set to missed once and not guessed, unlike the defaults used for found
        // words.
        played.words.push_back({.id = game.server.wordId(word), .guessed = 0, .missed = 1});
    }
    // A failure here ends this function but not the test that called it.
    ASSERT_EQ(TestPlayer::signedIn(game.server, game.host.player).sendGame(played).error(), 0);
}

void addRankedPlayers(GameDriver& game, int count) {
    for (int rank = 1; rank <= count; ++rank) {
        // Rank 1 gets 1000 points and rank 45 gets 560. From rank 101 on the score would no longer
        // be positive.
        game.server.addRankedPlayer(fmt::format("Player {}", rank), 1010 - 10 * rank,
                                    game.state().getLanguagesPrefix());
    }
}

} // namespace support
