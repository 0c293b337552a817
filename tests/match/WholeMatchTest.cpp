#include "MatchSteps.h"

#include "Match/MultiplayerScreen.h"
#include "support/PlayByTouch.h"

#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;

namespace {

TEST(WholeMatchTest, TwoPlayersPlayThreeRoundsAndMeetAgain) {
    GameDriver ann({.player = "Ann", .seed = 1});
    GameDriver bob({.player = "Bob", .seed = 2, .server = &ann.server});
    ann.startSignedIn();
    bob.startSignedIn();

    // Round 1: Ann wins it with her replay.
    openLobby(ann);
    searchFor(ann, "Bob");
    EXPECT_TRUE(ann.shows("1/3"));
    press(ann, "5letters.png");
    press(ann, "mssPlayBtn");
    EXPECT_TRUE(hasStones(ann, 800));
    playRound(ann, 1);
    EXPECT_TRUE(hasStones(ann, 800));
    EXPECT_TRUE(ann.shows("Round 1/3") && ann.shows("Now it’s up to\nBob!"));
    press(ann, "btn_return.png");
    press(ann, "mpsPlayBtn");
    const std::vector<std::string> firstWords = playRound(ann, 3);
    EXPECT_TRUE(hasStones(ann, 770));
    press(ann, "btn_quit.png");
    EXPECT_TRUE(ann.shows(ann.text("msPlayAgainBtn")));

    openLobby(bob);
    EXPECT_TRUE(bob.shows("Ann") && bob.shows("en, 5 letters"));
    press(bob, "msAcceptBtn");
    press(bob, "7letters.png");
    press(bob, "mssPlayBtn");
    EXPECT_THAT(playRound(bob, 2), ElementsAre(firstWords[0], firstWords[1]));
    EXPECT_TRUE(hasStones(bob, 800));
    EXPECT_TRUE(bob.shows("challengeLoosed.png") && bob.shows("Ann\nis waiting for your move!"));

    // Round 2: Ann's game ends in the middle of her turn, and she has to skip it.
    press(bob, "btn_goNext.png");
    const std::vector<std::string> secondWords = playRound(bob, 2);
    EXPECT_TRUE(bob.shows("Round 2/3"));
    press(bob, "btn_quit.png");

    openLobby(ann);
    press(ann, "msPlayTurnBtn");
    EXPECT_TRUE(ann.shows("2/3") && ann.shows("challengeWinned.png"));
    press(ann, "mssPlayBtn");
    EXPECT_EQ(findWords(ann, 2), secondWords);
    ann.startSignedIn();
    openLobby(ann);
    press(ann, "msSkipBtn");
    EXPECT_TRUE(hasStones(ann, 770));

    // Round 3 goes to Bob, and the match with it.
    press(ann, "msPlayTurnBtn");
    press(ann, "mssPlayBtn");
    const std::vector<std::string> thirdWords = playRound(ann, 2);
    EXPECT_TRUE(ann.shows("Round 3/3"));
    press(ann, "btn_quit.png");
    EXPECT_TRUE(ann.shows(ann.text("msWaitingBtn")));

    openLobby(bob);
    press(bob, "msPlayTurnBtn");
    press(bob, "mssPlayBtn");
    EXPECT_THAT(playRound(bob, 3), ElementsAre(thirdWords[0], thirdWords[1], testing::_));
    EXPECT_TRUE(bob.shows(bob.text("mpsWinnerTitle")) && bob.shows("Ann") && bob.shows("200"));
    EXPECT_TRUE(hasStones(bob, 1200));
    press(bob, "btn_quit.png");
    press(bob, "msFinishBtn");
    press(bob, "btn_quit.png");
    EXPECT_TRUE(bob.running<MultiplayerScreen>() && !bob.shows("Ann"));

    openLobby(ann);
    press(ann, "msFinishBtn");
    EXPECT_TRUE(ann.shows(ann.text("mpsLooserTitle")) && ann.shows("Bob"));

    // The new challenge is free for Ann.
    press(ann, "mpsChallengeBtn");
    EXPECT_TRUE(ann.shows("1/3"));
    press(ann, "mssPlayBtn");
    EXPECT_TRUE(hasStones(ann, 770));
    playRound(ann, 1);
    EXPECT_TRUE(ann.shows("Round 1/3") && ann.shows("btn_return.png"));
    openLobby(bob);
    EXPECT_TRUE(bob.shows("en, 4 letters") && bob.shows(bob.text("msAcceptBtn")));
    EXPECT_TRUE(hasStones(bob, 1200));
}

TEST(WholeMatchTest, APlayerWhoIsAloneMeetsTheHousePlayer) {
    GameDriver game;
    game.startSignedIn();
    openLobby(game);
    press(game, "btnNewChallenge.png");
    press(game, "msRapidGameBtn");
    drawOpponent(game);
    EXPECT_TRUE(game.shows("Ready to take on\nDrubbie (computer) ?"));
    press(game, "mssPlayBtn");
    playRound(game, 1);
    press(game, "btn_quit.png");

    press(game, "msPlayTurnBtn");
    press(game, "mssPlayBtn");
    playRound(game, 1);
    press(game, "btn_goNext.png");
    playRound(game, 1);
    press(game, "btn_quit.png");

    press(game, "msFinishBtn");
    EXPECT_TRUE(game.shows(game.text("mpsLooserTitle")));
    EXPECT_TRUE(hasStones(game, 900));
}

} // namespace
