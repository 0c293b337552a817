/*
 * Takes pictures of the play and result screens in their various states. Some tests play their way
 * to a screen by touch, and the rest put a result screen up directly or call the scenes' upload
 * handlers themselves, to reach states that depend on the server's answers. Where a handler is
 * called, a frame is stepped before the picture so that the change is on the screen. Several shots
 * depend on exact waits that stop in the middle of an animation.
 */
#include "Play/GameOverScreen.h"
#include "services/Files.h"
#include "support/Gallery.h"
#include "support/PlayByTouch.h"
#include "support/TestPlayer.h"

using namespace support;

namespace {

class PlayGallery : public GalleryTest {
protected:
    // A result screen of long texts, opened with the device offline. The server may have said that it takes
    // the upload later.
    void shootOfflineResult(const char* name, bool isRound, bool postponed = false) {
        game.startSignedIn();
        game.state().match.multiplayer = isRound;
        // Offline before the result screen exists, so that it cannot reach the server when it
        // opens.
        game.setOffline(true);
        GameSummary summary;
        summary.lostWord.text = "WWWWWWW";
        summary.score = 12345;
        summary.aidsInGame = 12;
        game.scenes()._spscificReplaceScene(GameOverScreen::createScene(summary));
        game.step();
        if (postponed) {
            // No server can answer while the device is offline, so its answer is given by hand.
            game.scenes().onUploadPostponed({});
            game.step();
        }
        shoot(name);
    }
};

TEST_P(PlayGallery, AGameAndItsResult) {
    game.startSignedIn();
    game.startGame(7);
    // Play starts a little later than this, so the countdown is still on the screen.
    game.wait(2.3f);
    shoot("play-countdown");
    waitForTurn(game);
    shoot("play-letters");

    // Five words complete a streak, and the wait after them ends while the words are still
    // changing.
    findWords(game, 5);
    game.wait(1.35f);
    shoot("play-streak");

    const std::vector<Driver::Shown> letters = freeLetters(game);
    game.press(letters.front().box.centre());
    for (int frame = 1; frame <= 30; ++frame) {
        // Goes from the first letter to the last in thirty equal steps, so step 15 is half way.
        // The picture is taken before the release, while the swipe is still going on.
        game.moveTo(lerp(letters.front().box.centre(), letters.back().box.centre(), frame / 30.0f));
    }
    shoot("play-swipe");
    game.release();
    game.wait(1);

    game.tap("btn_quit.png");
    shoot("play-quit");
    game.tapText("gsQuitYes");
    // Catches the curtain on its way, before the result screen takes over.
    game.wait(0.25f);
    shoot("play-curtain");
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.wait(0.5f);
    shoot("result");

    game.tap("btn_share.png");
    shoot("result-sharing");
    game.tap("btn_close.png");
    game.tap("btn_dictionary.png");
    shoot("result-words");
    game.choose("btn_dictionary.png");
    shoot("result-definition");
}

TEST_P(PlayGallery, TheResultOfARound) {
    shootOfflineResult("result-match", true);
}

TEST_P(PlayGallery, TheResultOfAGameThatTheServerDoesNotHaveYet) {
    shootOfflineResult("result-offline", false);
}

TEST_P(PlayGallery, TheResultOfAGameThatTheServerTakesLater) {
    shootOfflineResult("result-later", false, true);
}

TEST_P(PlayGallery, TheResultOfARoundThatTheServerTakesLater) {
    shootOfflineResult("result-match-later", true, true);
}

TEST_P(PlayGallery, TheResultOfAGameThatCannotBeKept) {
    game.startSignedIn();
    const std::filesystem::path outbox = game.dataFolder.path / "outbox";
    std::filesystem::remove_all(outbox);
    // A plain file now has the name of the folder, so nothing can be stored inside it. The folder
    // had to be removed first, and being offline rules out sending the game instead.
    engine::replaceFile(outbox, "in the way");
    game.setOffline(true);
    game.startGame();
    findWords(game, 1);
    quitGame(game);
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.wait(0.5f);
    shoot("result-unsaved");
    game.takeErrors();
}

TEST_P(PlayGallery, TheOutboxsNotices) {
    game.startSignedIn();
    game.setOffline(true);
    game.scenes()._spscificReplaceScene(GameOverScreen::createScene({}));
    game.step();
    game.scenes().onUploadsUnread({.damaged = 1,
                                   .unreadable = 1,
                                   .firstUnreadable = game.dataFolder.path / "outbox/000000000012.json"});
    game.step();
    shoot("notice-uploads-unread");
    // Raised without closing the first notice, so the second picture shows what the screen does
    // with both.
    game.scenes().onUploadRefused({});
    game.step();
    shoot("notice-upload-refused");
}

TEST_P(PlayGallery, TheResultOfAReplayThatTheOpponentOvertook) {
    game.startSignedIn();
    // With the room's word lists.
    game.state().setLanguagesPrefix(Prefixes::En);
    game.startSignedIn();
    // Signs in as the same player that the game on the screen uses, so that the turns taken here
    // through the server belong to that player.
    TestPlayer self = TestPlayer::signedIn(game.server.port(), game.host.player);
    TestPlayer bob = TestPlayer::signedIn(game.server.port(), "Bob");
    MatchState& match = game.state().match;
    match.multiplayer = true;
    match.sender = true;
    match.opponent = "Bob";
    match.round = 1;
    match.roomId = self.createRoom(bob.id);
    self.startTurn(match.roomId, 1);
    self.sendRound(match.roomId, 2, {});
    // The reply to this third turn holds the stage and the seed, which the game needs before it
    // starts.
    const ServerReply replay = self.startTurn(match.roomId, 3);
    match.challengeState = replay.number("stage");
    match.seed = replay.number("seed");
    // The opponent's turn begins after the replay has been started but before its result is sent,
    // which is what makes the replay overtaken.
    bob.startTurn(match.roomId, 4);
    game.startGame();
    quitGame(game);
    ASSERT_TRUE(game.waitForScene<GameOverScreen>());
    game.settle();
    shoot("result-replay-overtaken");
}

INSTANTIATE_GALLERY(PlayGallery);

} // namespace
