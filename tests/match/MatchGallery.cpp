/*
 * Takes pictures of the lobby, the set-up, the screen between rounds and the friends list, walking
 * through each in an order that reaches its popups and error states. Rooms are either played on
 * the test server by its players or, where one screen is enough, replaced by match state written
 * straight into the game. Every shoot call captures what is on screen at that moment, so the steps
 * before it decide what the picture holds. A very long name stands in for the opponent in several
 * of them to show how the layout copes.
 */
#include "Widgets/Layout.h"
#include "match/MatchSteps.h"
#include "support/Gallery.h"

using namespace support;

namespace {

constexpr auto longName = "Maximiliane Wilhelmine von Humboldt";

class MatchGallery : public GalleryTest {
protected:
    MatchGallery() { game.startSignedIn(); }

    // Fills the match state and opens the screen directly, so no room 99 has to exist on the
    // server. The round is derived from the stage to keep the two in agreement.
    void openBetweenRounds(MatchStage stage, backend::RoundResults rounds, const std::string& opponent) {
        game.state().match = {.roomId = 99,
                              .challengeState = stage.number,
                              .round = stage.round(),
                              .sender = stage.isSender,
                              .opponent = opponent};
        game.scenes().replaceToMatchProgression({}, {800, 7, "pt", rounds});
        game.settle();
    }

    TestPlayer bob = facebookPlayer(game.server, "Bob", 11);
};

TEST_P(MatchGallery, TheLobbyAndItsPopups) {
    TestPlayer alice = TestPlayer::signedIn(game.server, "Alice");
    TestPlayer other = TestPlayer::signedIn(game.server, longName);
    const auto playedRoom = [&] {
        const int room = alice.createRoom(bob.id);
        passTurn(alice, room, 1, 2);
        return room;
    };
    // Each room puts a row in a different condition: one that Bob started and gave up, one that he
    // is playing, one that waits for him, one whose first round Alice has begun but not sent, one
    // that nobody has started, and an invitation from the player with the long name. Alice is the
    // game's own account.
    const int forfeited = playedRoom();
    bob.startTurn(forfeited, 4);
    bob.closeRoom(forfeited, false);
    bob.startTurn(playedRoom(), 4);
    playedRoom();
    alice.startTurn(alice.createRoom(bob.id), 1);
    alice.createRoom(bob.id, 7);
    passTurn(other, other.createRoom(alice.id), 1, 2);

    openLobby(game);
    shoot("lobby");
    game.drag(window(0.3f, 0.05f), window(0.3f, 0.65f));
    game.wait(0.5f);
    shoot("lobby-end");
    game.choose("btnNewChallenge.png");
    shoot("lobby-new-challenge");
    game.choose("msSocialGameBtn");
    shoot("lobby-login");
    game.choose("btn_close.png");
    // The failed search leaves the popup and the typed address in place, so msStartBtn can repeat
    // it and get the real answer.
    game.network.failNext("find_user");
    searchFor(game, "nobody@example.org");
    game.dismissError();
    shoot("lobby-search");
    game.choose("msStartBtn");
    shoot("lobby-no-address");
    game.choose("longLabel.png");
    searchFor(game, "Nobody");
    shoot("lobby-no-nickname");
}

TEST_P(MatchGallery, TheSetUp) {
    setServerStones(game, 500);
    openLobby(game);
    game.choose("btnNewChallenge.png");
    game.choose("msRapidGameBtn");
    shoot("set-up-search");
    // A balance of 500 does not cover seven letters, so this choice opens the popup about missing
    // stones.
    game.choose("7letters.png");
    shoot("set-up-no-stones");
    game.choose("btn_close.png");
    game.choose("longLabel.png");
    shoot("set-up-languages");
    game.tapBeside();
    drawOpponent(game);
    shoot("set-up-summary");
    // As many challenges that nobody has started as a player may have.
    for (int room = 0; room < 5; ++room) {
        game.server.sql(
            fmt::format("INSERT INTO rooms (sender_id, receiver_id, language, letters, seed1, seed2, "
                        "seed3, created_at) VALUES ({}, {}, 'en', 4, 1, 2, 3, {})",
                        game.playerId(), bob.id, game.server.now()));
    }
    // The five rows above fill the allowance, so the challenge that this press would create is
    // refused.
    game.choose("mssPlayBtn");
    shoot("set-up-too-many-challenges");
    game.dismissError();

    game.state().match = {.challengeState = 7, .round = 2, .opponent = longName};
    game.scenes().replaceToMultiplayerSettings({}, {"pt", 6, {1, 0, 0}, true});
    game.settle();
    game.choose("btn_Play1.png");
    shoot("set-up-replay");
    // The prepared reply turns the start down without a real room having moved on.
    game.network.answerNext("start_multiplayer_game", R"({"rejected":1})");
    game.choose("btn_Play1.png");
    shoot("set-up-rejected");
}

TEST_P(MatchGallery, BetweenRounds) {
    // Stage 7 offers the receiver a replay, stage 10 offers the sender the next round, and stages
    // 15 and 16 are finished matches that the sender has won and lost.
    openBetweenRounds({7, false}, {2, 0, 0}, "Bob");
    shoot("rounds-replay");
    game.choose("btn_return.png");
    shoot("rounds-replay-panel");
    openBetweenRounds({10, true}, {1, 2, 0}, longName);
    game.network.failNext("get_dictionary");
    game.choose("btn_goNext.png");
    game.dismissError();
    shoot("rounds-next");
    openBetweenRounds({16, true}, {1, 2, 2}, longName);
    shoot("rounds-lost");
    openBetweenRounds({15, true}, {1, 2, 1}, "Bob");
    shoot("rounds-won");
    game.choose("btn_share.png");
    shoot("rounds-sharing");
}

TEST_P(MatchGallery, TheFriends) {
    game.open(&SceneManager::replaceToFriends);
    shoot("friends-none");

    facebookPlayer(game.server, "Max", 12);
    // Bob's picture gets the bytes of the logo, while the other friend has an empty picture
    // address, so the list shows both kinds of row. Their ids, 11 and 12, match the accounts on
    // the server.
    game.network.downloads["http://pictures/bob"] = engine::readFile(assetFolder() / "res/logo.png").value();
    game.host.facebook = {{"10", "Alice Liddell"},
                          {{"11", "Bob Stone", "http://pictures/bob"}, {"12", longName, ""}}};
    game.state().loginFacebook();
    game.settle();
    game.open(&SceneManager::replaceToFriends);
    shoot("friends");
}

INSTANTIATE_GALLERY(MatchGallery);

} // namespace
