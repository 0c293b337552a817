#include "Match/MultiplayerSettingsScreen.h"
#include "Play/GameScreen.h"
#include "match/MatchSteps.h"
#include "storage/Players.h"

using namespace support;

namespace {

// Ann and Bob challenge each other again from the win/lose layer. Each also has a second device, which plays
// the turns that the test need not watch.
class RechallengeTest : public testing::Test {
protected:
    RechallengeTest() {
        ann.startSignedIn();
        bob.startSignedIn();
    }

    // To the win/lose layer of a finished match.
    static void finishFromTheLobby(GameDriver& game) {
        openLobby(game);
        game.choose("msFinishBtn");
    }

    // From the win/lose layer through the first round of the new match, in which the player finds a word.
    // Returns the new room.
    static int rechallenge(GameDriver& game) {
        game.choose("mpsChallengeBtn");
        game.choose("mssPlayBtn");
        EXPECT_TRUE(game.running<GameScreen>());
        const int room = game.state().match.roomId;
        playRound(game, 1);
        return room;
    }

    // After the sender's first round, on the second devices. Every other round is a tie, and goes to whoever
    // played it first.
    static void playOn(TestPlayer& sender, TestPlayer& receiver, int room) {
        passTurn(receiver, room, 4, 5);
        passTurn(receiver, room, 6, 7);
        passTurn(sender, room, 9, 10);
        passTurn(sender, room, 11, 12);
        passTurn(receiver, room, 13, 14);
    }

    int roomCount() { return ann.server.number("SELECT count(*) FROM rooms"); }

    GameDriver ann{{.player = "Ann", .seed = 1}};
    GameDriver bob{{.player = "Bob", .seed = 2, .server = &ann.server}};
    TestPlayer annElsewhere = TestPlayer::signedIn(ann.server, "Ann");
    TestPlayer bobElsewhere = TestPlayer::signedIn(ann.server, "Bob");
};

TEST_F(RechallengeTest, EveryRechallengeIsFreeForItsSenderAndBothSidesShowTheServersBalance) {
    // A first match, which Ann wins with Bob's stake.
    const int first = annElsewhere.createRoom(bobElsewhere.id);
    passTurn(annElsewhere, first, 1, 2);
    playOn(annElsewhere, bobElsewhere, first);
    annElsewhere.closeRoom(first, true);

    struct Side {
        GameDriver& game;
        TestPlayer& elsewhere;
        int stones;
    };
    Side annSide{ann, annElsewhere, 1100};
    Side bobSide{bob, bobElsewhere, 900};
    // Each re-challenge wins its sender the stake that the other has paid, and nothing more.
    for (auto [sender, receiver] :
         {std::pair{&bobSide, &annSide}, {&annSide, &bobSide}, {&bobSide, &annSide}}) {
        finishFromTheLobby(sender->game);
        EXPECT_TRUE(hasStones(sender->game, sender->stones));
        const int room = rechallenge(sender->game);
        EXPECT_TRUE(hasStones(sender->game, sender->stones));
        playOn(sender->elsewhere, receiver->elsewhere, room);
        sender->stones += 100;
        receiver->stones -= 100;
    }
    for (Side* side : {&annSide, &bobSide}) {
        finishFromTheLobby(side->game);
        EXPECT_TRUE(hasStones(side->game, side->stones));
    }
    EXPECT_EQ(annSide.stones, 1000);
}

TEST_F(RechallengeTest, ASecondRechallengeFromTheSameMatchIsRefusedAndChangesNothing) {
    // Bob plays the last round on the game, wins the match and meets the win/lose layer at once.
    const int first = annElsewhere.createRoom(bobElsewhere.id);
    passTurn(annElsewhere, first, 1, 2);
    passTurn(bobElsewhere, first, 4, 5);
    passTurn(bobElsewhere, first, 6, 7);
    passTurn(annElsewhere, first, 9, 10);
    passTurn(annElsewhere, first, 11, 12);
    openLobby(bob);
    bob.choose("msPlayTurnBtn");
    bob.choose("mssPlayBtn");
    playRound(bob, 1);
    ASSERT_TRUE(bob.showsText("mpsWinnerTitle"));
    rechallenge(bob);
    EXPECT_TRUE(hasStones(bob, 1100));

    // The lobby still lists the match, and its layer offers the challenge again.
    const int rooms = roomCount();
    finishFromTheLobby(bob);
    bob.choose("mpsChallengeBtn");
    for (int press = 0; press < 2; ++press) {
        bob.choose("mssPlayBtn");
        bob.dismissError();
        EXPECT_TRUE(bob.running<MultiplayerSettingsScreen>());
        EXPECT_TRUE(hasStones(bob, 1100));
    }
    EXPECT_EQ(roomCount(), rooms);
    EXPECT_EQ(annElsewhere.stones(), 900);
    bob.choose("btn_back.png");
    EXPECT_TRUE(bob.showsText("msPlayAgainBtn"));
}

TEST_F(RechallengeTest, BeatingTheHouseAgainAndAgainWinsOnlyTheFirstMatch) {
    const PlayedGame winning{.score = 200, .words = {{ann.server.wordId("STOP"), 20}}};
    // The house plays its turns whenever Ann's lobby is listed.
    const auto winTheLastRounds = [&](int room) {
        annElsewhere.lobby();
        for (const auto& [start, end] : {std::pair{9, 10}, {11, 12}}) {
            EXPECT_EQ(annElsewhere.startTurn(room, start).number("rejected"), 0);
            EXPECT_EQ(annElsewhere.sendRound(room, end, winning).number("rejected"), 0);
        }
        EXPECT_EQ(annElsewhere.lobby().number("games/0/finish"), 1);
    };
    const int first = annElsewhere.createRoom(server::housePlayerId);
    EXPECT_EQ(annElsewhere.startTurn(first, 1).number("rejected"), 0);
    annElsewhere.sendRound(first, 2, winning);
    winTheLastRounds(first);

    for (int match = 0; match < 4; ++match) {
        finishFromTheLobby(ann);
        EXPECT_TRUE(ann.showsText("mpsWinnerTitle") && ann.shows("Drubbie (computer)"));
        EXPECT_TRUE(ann.shows(match == 0 ? "100" : "0")) << "what the match was played for";
        EXPECT_TRUE(hasStones(ann, 1100));
        if (match < 3) {
            winTheLastRounds(rechallenge(ann));
        }
    }
}

} // namespace
