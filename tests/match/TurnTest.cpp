/*
 * Tests how a turn is started, paid for, repeated and shared, from the set-up screen and from the
 * screen between rounds. A test usually reaches the set-up by challenging Bob from the lobby,
 * presses play, and then compares the stones on the server, in the game and on screen. The
 * recurring rule is that a stake or a replay is paid once, when the server accepts the start, and
 * that a failure before that costs nothing. Tests of the screen between rounds can skip the play
 * by writing the match state themselves.
 */
#include "Match/MultiplayerScreen.h"
#include "Play/GameScreen.h"
#include "match/MatchSteps.h"
#include "services/Files.h"
#include "support/PlayByTouch.h"

#include <gmock/gmock.h>

using namespace support;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The set-up screen and the screen between rounds.
class TurnTest : public testing::Test {
protected:
    TurnTest() { game.startSignedIn(); }

    void challengeBob() {
        openLobby(game);
        searchFor(game, "Bob");
    }

    // Leaves the lobby open, with a row that offers the replay.
    int playFirstRound() {
        // Alice is the game's own account, played from elsewhere: her stake of 100 brings the game
        // down to 900.
        TestPlayer alice = TestPlayer::signedIn(game.server, "Alice");
        const int room = alice.createRoom(bob.id);
        passTurn(alice, room, 1, 2);
        openLobby(game);
        return room;
    }

    // Puts the game at any stage without playing up to it. The room number matters only to tests
    // that go on to start a turn; the others pass a room that need not exist.
    void openBetweenRounds(int room, MatchStage stage, backend::RoundResults rounds = {}) {
        game.state().match = {
            .roomId = room, .challengeState = stage.number, .sender = stage.isSender, .opponent = "Bob"};
        game.scenes().replaceToMatchProgression({}, {100, 4, "en", rounds});
        game.settle();
    }

    GameDriver game;
    TestPlayer bob = TestPlayer::signedIn(game.server, "Bob");
};

TEST_F(TurnTest, ALengthOrAStartThatIsTooDearChangesNothing) {
    // One stone short of the 100 that four letters cost.
    setServerStones(game, 99);
    challengeBob();
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.showsPart("4-letter challenge"));
    EXPECT_TRUE(hasStones(game, 99));

    setServerStones(game, 200);
    challengeBob();
    game.choose("5letters.png");
    // Seven letters are too dear, so the earlier choice of five must stay selected. It costs 200,
    // exactly the balance, and the start leaves 0.
    game.choose("7letters.png");
    EXPECT_TRUE(game.showsPart("7-letter challenge"));
    game.choose("btn_close.png");
    game.choose("mssPlayBtn");
    EXPECT_THAT(game.network.last("create_multiplayer_game"), HasSubstr(R"("letters":5)"));
    EXPECT_TRUE(hasStones(game, 0));

    playRound(game, 1);
    // With nothing left, a replay cannot be paid for, so its confirmation must not appear.
    game.choose("btn_return.png");
    EXPECT_FALSE(game.shows("btn_Play1.png"));
}

TEST_F(TurnTest, AReplayIsPaidOnceHoweverOftenItIsPressed) {
    const int room = playFirstRound();
    const auto confirmThrice = [this] {
        // Held replies keep the first start unanswered while the button is tapped twice more. Each
        // tap that got through would cost another 20.
        game.network.holding = true;
        for (int presses = 0; presses < 3; ++presses) {
            game.tap("btn_Play1.png");
        }
        game.network.holding = false;
        EXPECT_TRUE(game.waitForScene<GameScreen>());
    };
    game.choose("msPlayAgainBtn");
    game.choose("mssPlayBtn");
    // Closing the confirmation is free: the balance is still the 900 left after the stake.
    game.choose("btn_close.png");
    EXPECT_TRUE(hasStones(game, 900));
    game.choose("mssPlayBtn");
    confirmThrice();
    EXPECT_TRUE(hasStones(game, 880));

    // The second replay begins on the other screen, and the price is the same: 880 - 20 = 860.
    openBetweenRounds(room, {3, true});
    game.choose("btn_return.png");
    confirmThrice();
    EXPECT_TRUE(hasStones(game, 860));
}

TEST_F(TurnTest, AFailedStartCostsNothingAndCanBeTriedAgainInTheSameRoom) {
    challengeBob();
    // The first press fails before a room exists. The second creates the room and fails at the
    // start, so a room is left behind that has not been paid for.
    for (const char* action : {"create_multiplayer_game", "start_multiplayer_game"}) {
        game.network.failNext(action);
        game.choose("mssPlayBtn");
        game.dismissError();
        EXPECT_TRUE(hasStones(game, 1000)) << action;
    }
    // Six letters would cost 400, but the room left by the failed start is used again with its
    // four letters. That is why 100 is paid and the table holds a single row.
    game.choose("6letters.png");
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.running<GameScreen>());
    EXPECT_TRUE(hasStones(game, 900));
    EXPECT_EQ(game.server.sql("SELECT letters, is_friendly FROM rooms"), (TestServer::Table{{"4", "1"}}));
}

TEST_F(TurnTest, ARejectedStartIsExplainedAndLeavesTheServersBalance) {
    const int room = playFirstRound();
    openBetweenRounds(room, {2, true});
    // Once Bob has started his turn at stage 4, the sender may no longer replay the first round.
    bob.startTurn(room, 4);
    game.choose("btn_return.png");
    game.choose("mpsPlayBtn");
    EXPECT_TRUE(game.showsText("mssRejected"));
    EXPECT_TRUE(hasStones(game, 900));

    challengeBob();
    // The balance drops after the set-up has opened, so the game still counts on 900 and asks for
    // the start. It must then take over the server's 40.
    setServerStones(game, 40);
    game.choose("mssPlayBtn");
    EXPECT_TRUE(hasStones(game, 40));
}

TEST_F(TurnTest, AChallengeBeyondTheFewThatNobodyHasStartedIsExplainedAndCostsNothing) {
    // As starts that failed leave them.
    for (int room = 0; room < 5; ++room) {
        game.server.sql(
            fmt::format("INSERT INTO rooms (sender_id, receiver_id, language, letters, seed1, seed2, "
                        "seed3, created_at) VALUES ({}, {}, 'en', 4, 1, 2, 3, {})",
                        game.playerId(), bob.id, game.server.now()));
    }
    challengeBob();
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.showsText("smTooManyChallenges"));
    game.dismissError();
    EXPECT_TRUE(hasStones(game, 1000));

    // One room fewer makes space under the limit, and the same set-up screen can go on without
    // being reopened.
    game.server.sql("DELETE FROM rooms WHERE id = (SELECT min(id) FROM rooms)");
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.running<GameScreen>());
    EXPECT_TRUE(hasStones(game, 900));
}

TEST_F(TurnTest, LeavingDuringAStartLeavesTheServersBalance) {
    challengeBob();
    game.network.holding = true;
    // The player goes back to the lobby before any reply has arrived. The room still comes into
    // being, so the lobby offers its turn, but the stake has not been taken.
    game.tap("btn_Play1.png");
    game.tap("btn_back.png");
    ASSERT_TRUE(game.waitForScene<MultiplayerScreen>());
    game.releaseReplies();
    EXPECT_TRUE(game.showsText("msPlayTurnBtn"));
    EXPECT_TRUE(hasStones(game, 1000));
}

TEST_F(TurnTest, AStakeThatTheServerTookStaysPaidOverARestartWithoutIt) {
    challengeBob();
    game.choose("mssPlayBtn");
    ASSERT_TRUE(game.running<GameScreen>());
    ASSERT_TRUE(hasStones(game, 900));
    // Without a connection the restarted game cannot ask for its balance, so the 900 has to come
    // from what it kept itself.
    game.setOffline(true);
    game.start();
    game.settle();
    EXPECT_EQ(game.state().wallet.balances().stones, 900);
}

TEST_F(TurnTest, DownloadsAMissingOrDamagedDictionaryBeforeAnythingIsPaid) {
    challengeBob();
    game.choose("longLabel.png");
    game.tap("Russian");
    game.network.failNext("get_dictionary");
    game.choose("mssPlayBtn");
    game.dismissError();
    EXPECT_TRUE(game.showsText("mssNoInternet"));

    // A file that exists but cannot be read as a word list must lead to an error, not to a paid
    // round.
    ASSERT_TRUE(engine::replaceFile(backend::BackEnd::getLocalDictionaryPath("ru", 4), "damaged"));
    game.choose("mssPlayBtn");
    game.dismissError();
    EXPECT_TRUE(hasStones(game, 1000));

    game.network.holding = true;
    game.tap("btn_Play1.png");
    // The text shows that the damaged list is being downloaded again, and the stake is not taken
    // until this has worked.
    EXPECT_TRUE(game.shows("Downloading a vocabulary on 4 letters..."));
    game.network.holding = false;
    EXPECT_THAT(solutions(game).at(0), AnyOf("КРОТ", "КОРТ", "ЗИМА", "ЛУНА"));
    EXPECT_TRUE(hasStones(game, 900));
}

TEST_F(TurnTest, ARoundInAnotherLanguageLeavesTheRankingsAndStatisticsInThePlayersOwn) {
    // An English game of 20 points and two words sets the values that the Russian round must leave
    // untouched.
    const PlayedGame english{.score = 20,
                             .words = {{game.server.wordId("STOP")}, {game.server.wordId("BOOK")}}};
    ASSERT_EQ(TestPlayer::signedIn(game.server, "Alice").sendGame(english).error(), 0);
    challengeBob();
    game.choose("longLabel.png");
    game.tap("Russian");
    game.choose("mssPlayBtn");
    playRound(game, 1);

    game.open(&SceneManager::replaceToLeaderBoard);
    EXPECT_TRUE(game.shows("Your score\n20") && game.shows("Your rank: 1 of 1"));
    game.tap("Alice\nplaying since 2024-05-15");
    game.settle();
    EXPECT_TRUE(game.shows("2 words"));
    game.open(&SceneManager::replaceToAchievements);
    game.tap("Statistics");
    const std::vector<std::string> texts = game.texts();
    // The value follows its label in the list of texts. If the label were missing, at() would
    // throw instead of reading past the end.
    EXPECT_EQ(texts.at(std::ranges::find(texts, "Words") - texts.begin() + 1), "2");
}

TEST_F(TurnTest, AListThatCannotBeSavedIsExplainedBeforeTheRoundBegins) {
    // A directory with something in it takes the place of the dictionary file, so the file cannot
    // be written.
    std::filesystem::create_directories(backend::BackEnd::getLocalDictionaryPath("ru", 4) / "in-the-way");
    challengeBob();
    game.choose("longLabel.png");
    game.tap("Russian");
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.showsText("smDictionaryNotSaved"));
    EXPECT_EQ(game.network.count("create_multiplayer_game"), 0);

    // Dismissing the notice lets the round go on with the downloaded list, although it was not
    // saved.
    game.tapBeside();
    EXPECT_THAT(solutions(game).at(0), AnyOf("КРОТ", "КОРТ", "ЗИМА", "ЛУНА"));
    EXPECT_TRUE(hasStones(game, 900));
    // Takes the expected error and checks that it was the single one.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(TurnTest, AGameThatWasNeverUploadedDoesNotChangeTheWordsOfARound) {
    game.backEnd().setLetters(4);
    ASSERT_TRUE(game.backEnd().loadDictionaryFromDevice());
    backend::D7Dictionary& held = *game.backEnd().getCurrentDictionary();
    // Every word is marked as played in the game's own copy, which would affect the choice of
    // words if the round took these marks into account.
    for (int offset = 0; offset < held.getWordlistLength(); ++offset) {
        held.selectWordById(held.getWordIdByOffset(offset));
        held.setPlayed();
    }
    challengeBob();
    game.choose("mssPlayBtn");
    const std::vector<std::string> offered = solutions(game);

    // A fresh load from the device stands for the opponent's copy, without the marks set above.
    // With the seed of the match, its first word must be among those offered to the player.
    ASSERT_TRUE(game.backEnd().loadDictionaryFromDevice());
    backend::D7Dictionary& opponents = *game.backEnd().getCurrentDictionary();
    opponents.setSeed(game.state().match.seed);
    EXPECT_THAT(offered, Contains(opponents.getWordByWordId(opponents.nextWordBySeed())->text));
}

TEST_F(TurnTest, TheRandomSearchRunsOnceAndCanBeRepeatedAfterAFailure) {
    openLobby(game);
    game.choose("btnNewChallenge.png");
    game.choose("msRapidGameBtn");
    game.choose("6letters.png");
    game.network.failNext("get_random_player");
    game.choose("mssSearchOppBtn");
    game.dismissError();
    EXPECT_TRUE(game.showsText("mssInvitation1"));

    // The second tap and the tap on the language label fall into the running search and must be
    // ignored. The count of 2 is the failed request plus one more.
    game.tap("btn_searchOpponent.png");
    game.tap("btn_searchOpponent.png");
    game.tap("longLabel.png");
    ASSERT_TRUE(game.waitFor("btn_Play1.png"));
    EXPECT_EQ(game.network.count("get_random_player"), 2);
    // The six letters chosen before the failure still apply, as the stake of 400 shows.
    EXPECT_TRUE(game.shows("Ready to take on\nBob ?") && game.shows("400"));
    EXPECT_FALSE(game.shows("4letters.png") || game.shows("Russian"));
}

TEST_F(TurnTest, EveryStageOffersItsButtonsAndAWayOut) {
    // The text is the one button of the three that the stage may show. An empty text means none of
    // them, as for stage 99, where btn_quit.png must still be there.
    const std::vector<std::pair<MatchStage, std::string>> cases{{{3, true}, "btn_return.png"},
                                                                {{7, false}, "btn_return.png"},
                                                                {{5, false}, "btn_goNext.png"},
                                                                {{10, true}, "btn_goNext.png"},
                                                                {{12, true}, "btn_share.png"},
                                                                {{14, false}, "btn_share.png"},
                                                                {{16, true}, "btn_share.png"},
                                                                {{2, false}, ""},
                                                                {{12, false}, ""},
                                                                {{17, true}, ""},
                                                                {{99, false}, ""}};
    for (const auto& [stage, offered] : cases) {
        openBetweenRounds(1, stage);
        for (const std::string picture : {"btn_return.png", "btn_goNext.png", "btn_share.png"}) {
            EXPECT_EQ(game.shows(picture), picture == offered) << stage.number << " " << picture;
        }
        EXPECT_TRUE(game.shows("btn_quit.png")) << stage.number;
    }
}

TEST_F(TurnTest, SharesTheOutcomeOrHowTheMatchStands) {
    game.state().loadFBDataToAWS({"5", "Alice"});
    // At stage 16 the side decides: the receiver has won and the sender lost. At stage 12 the
    // rounds decide, so changing the second result from 1 to 2 turns "beat" into "lost to".
    const std::vector<std::tuple<MatchStage, backend::RoundResults, std::string>> cases{
        {{16, false}, {2, 0, 0}, "beat"},
        {{16, true}, {1, 0, 0}, "lost to"},
        {{12, true}, {1, 1, 0}, "beat"},
        {{12, true}, {1, 2, 0}, "lost to"}};
    for (const auto& [stage, rounds, verb] : cases) {
        openBetweenRounds(1, stage, rounds);
        // Earlier calls are cleared so that the arguments checked below belong to this case alone.
        game.host.calls.clear();
        game.choose("btn_share.png");
        game.choose("btn_facebook.png");
        EXPECT_THAT(game.host.argumentsOf("shareFacebook"),
                    ElementsAre("I " + verb + " Bob playing Drubo7! Anyone wants to challenge me?"));
    }
}

} // namespace
