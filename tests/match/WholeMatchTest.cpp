/*
 * Plays whole matches by touch, from the lobby to the last result, and checks along the way what
 * the screens show and how many stones a player has. In the first test two drivers share one
 * server, and control passes between them as the turns do: one player opens a round, the other
 * answers it and opens the next. The words that one of them finds are compared with those the
 * other is dealt, so the steps depend on their order.
 */
#include "Match/MultiplayerScreen.h"
#include "match/MatchSteps.h"
#include "support/PlayByTouch.h"

#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;

namespace {

TEST(WholeMatchTest, TwoPlayersPlayThreeRoundsAndMeetAgain) {
    GameDriver ann({.player = "Ann", .seed = 1});
    // Bob's driver is given a pointer to Ann's server, so Ann has to be declared first: locals are
    // destroyed in reverse order, and the server then outlives the driver that borrows it.
    GameDriver bob({.player = "Bob", .seed = 2, .server = &ann.server});
    ann.startSignedIn();
    bob.startSignedIn();

    // Round 1: Ann wins it with her replay.
    openLobby(ann);
    searchFor(ann, "Bob");
    EXPECT_TRUE(ann.shows("1/3"));
    ann.choose("5letters.png");
    ann.choose("mssPlayBtn");
    EXPECT_TRUE(hasStones(ann, 800));
    playRound(ann, 1);
    EXPECT_TRUE(hasStones(ann, 800));
    EXPECT_TRUE(ann.shows("Round 1/3") && ann.shows("Now it’s up to\nBob!"));
    ann.choose("btn_return.png");
    ann.choose("mpsPlayBtn");
    // The replay costs 30 stones, from 800 down to 770. Its three words replace the one of the
    // first try, and Bob has to meet them in the same order.
    const std::vector<std::string> firstWords = playRound(ann, 3);
    EXPECT_TRUE(hasStones(ann, 770));
    ann.choose("btn_quit.png");
    EXPECT_TRUE(ann.showsText("msPlayAgainBtn"));

    openLobby(bob);
    EXPECT_TRUE(bob.shows("Ann") && bob.shows("en, 5 letters"));
    bob.choose("msAcceptBtn");
    bob.choose("7letters.png");
    bob.choose("mssPlayBtn");
    EXPECT_THAT(playRound(bob, 2), ElementsAre(firstWords[0], firstWords[1]));
    EXPECT_TRUE(hasStones(bob, 800));
    EXPECT_TRUE(bob.shows("challengeLoosed.png") && bob.shows("Ann\nis waiting for your move!"));

    // Round 2: Ann's game ends in the middle of her turn, and she has to skip it.
    bob.choose("btn_goNext.png");
    const std::vector<std::string> secondWords = playRound(bob, 2);
    EXPECT_TRUE(bob.shows("Round 2/3"));
    bob.choose("btn_quit.png");

    openLobby(ann);
    ann.choose("msPlayTurnBtn");
    EXPECT_TRUE(ann.shows("2/3") && ann.shows("challengeWinned.png"));
    ann.choose("mssPlayBtn");
    // findWords leaves the turn unfinished, unlike playRound, so that the new start below cuts it
    // off.
    EXPECT_EQ(findWords(ann, 2), secondWords);
    ann.startSignedIn();
    openLobby(ann);
    ann.choose("msSkipBtn");
    EXPECT_TRUE(hasStones(ann, 770));

    // Round 3 goes to Bob, and the match with it.
    ann.choose("msPlayTurnBtn");
    ann.choose("mssPlayBtn");
    const std::vector<std::string> thirdWords = playRound(ann, 2);
    EXPECT_TRUE(ann.shows("Round 3/3"));
    ann.choose("btn_quit.png");
    EXPECT_TRUE(ann.showsText("msWaitingBtn"));

    openLobby(bob);
    bob.choose("msPlayTurnBtn");
    bob.choose("mssPlayBtn");
    // Ann found two words, so there is nothing to compare Bob's third with. Three against two wins
    // him the round, and his stones go from 800 to 1200.
    EXPECT_THAT(playRound(bob, 3), ElementsAre(thirdWords[0], thirdWords[1], testing::_));
    EXPECT_TRUE(bob.showsText("mpsWinnerTitle") && bob.shows("Ann") && bob.shows("200"));
    EXPECT_TRUE(hasStones(bob, 1200));
    bob.choose("btn_quit.png");
    bob.choose("msFinishBtn");
    bob.choose("btn_quit.png");
    EXPECT_TRUE(bob.running<MultiplayerScreen>() && !bob.shows("Ann"));

    openLobby(ann);
    ann.choose("msFinishBtn");
    EXPECT_TRUE(ann.showsText("mpsLooserTitle") && ann.shows("Bob"));

    // The new challenge is free for Ann.
    ann.choose("mpsChallengeBtn");
    EXPECT_TRUE(ann.shows("1/3"));
    ann.choose("mssPlayBtn");
    EXPECT_TRUE(hasStones(ann, 770));
    playRound(ann, 1);
    EXPECT_TRUE(ann.shows("Round 1/3") && ann.shows("btn_return.png"));
    openLobby(bob);
    EXPECT_TRUE(bob.shows("en, 4 letters") && bob.showsText("msAcceptBtn"));
    EXPECT_TRUE(hasStones(bob, 1200));
}

TEST(WholeMatchTest, APlayerWhoIsAloneMeetsTheHousePlayer) {
    GameDriver game;
    game.startSignedIn();
    openLobby(game);
    game.choose("btnNewChallenge.png");
    game.choose("msRapidGameBtn");
    drawOpponent(game);
    EXPECT_TRUE(game.shows("Ready to take on\nDrubbie (computer) ?"));
    game.choose("mssPlayBtn");
    playRound(game, 1);
    game.choose("btn_quit.png");

    game.choose("msPlayTurnBtn");
    game.choose("mssPlayBtn");
    // This turn answers round 2 and the next one opens round 3, which is why no lobby comes
    // between them.
    playRound(game, 1);
    game.choose("btn_goNext.png");
    playRound(game, 1);
    game.choose("btn_quit.png");

    game.choose("msFinishBtn");
    EXPECT_TRUE(game.showsText("mpsLooserTitle"));
    EXPECT_TRUE(hasStones(game, 900));
}

} // namespace
