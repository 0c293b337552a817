/*
 * Leads the game through its screens for the benchmarks. tour() lists the stops, each a pair of
 * plain functions: one puts the screen up, the other uses it by touch, and visit() runs the two
 * with a settling pause between. prepareTour() has to come first, because it signs the player in
 * and fills the server and the friend list that the screens draw on. The openers set what their
 * screen needs in the game's state, so a stop does not rely on the one before it for that.
 */
#include "Tour.h"

#include "Play/GameOverScreen.h"
#include "Widgets/Layout.h"
#include "support/PlayByTouch.h"
#include "support/TestPlayer.h"

using namespace support;

namespace bench {
namespace {

using Slide = SceneManager::Slide;

constexpr int rivals = 20;

// Turns a SceneManager method into a plain function at compile time. Stop::open is a bare function
// pointer and has no room for the choice of method.
template <void (SceneManager::*replaceTo)(Slide)>
void open(GameDriver& game, Slide from) {
    (game.scenes().*replaceTo)(from);
}

// The pause after each touch gives the screen time to react before the next step.
void press(GameDriver& game, const std::string& keyOrPicture, std::optional<std::size_t> index = {}) {
    game.choose(keyOrPicture, index);
    game.wait(0.6f);
}

void scroll(GameDriver& game) {
    game.drag(window(0.5f, 0.2f), window(0.5f, 0.55f));
    game.wait(0.5f);
}

void useSideMenu(GameDriver& game) {
    press(game, sideMenuButton);
    press(game, sideMenuButton);
}

void watchMascot(GameDriver& game) {
    constexpr float untilAfterThreeActs = 61;
    game.wait(untilAfterThreeActs);
    useSideMenu(game);
}

// Four flicks from right to left, each with a pause for the page to move.
void leafThrough(GameDriver& game) {
    for (int page = 1; page < 5; ++page) {
        game.flick(0.8f, 0.2f);
        game.wait(0.6f);
    }
}

void changeSettings(GameDriver& game) {
    useSideMenu(game);
    press(game, "ssLanguageBtn");
}

// The match is reset first, since other stops leave a multiplayer match in the same state. The
// dictionary in the state and the one given to the scene have the same number of letters.
void openGame(GameDriver& game, Slide from) {
    game.state().match.resetForSingleGame();
    game.state().currentDictionary = backend::maxLetters;
    game.scenes().replaceToGame(from, "en", backend::maxLetters);
}

// A streak that makes the mascot fly, a swipe, every aid, and the curtain.
void play(GameDriver& game) {
    findWords(game, 5);
    // Looked up only after the five words, because the swipe runs from the first letter still free
    // to the last. At least one has to be free.
    const std::vector<Driver::Shown> letters = freeLetters(game);
    game.drag(letters.front().box.centre(), letters.back().box.centre(), 1);
    for (const char* aid : {"btn_reset.png", "btn_hint.png", "btn_skip.png", "btn_solve.png"}) {
        // An aid may keep the game busy for a while, so each press waits until the player can move
        // again.
        waitForTurn(game);
        press(game, aid);
    }
    quitGame(game);
}

// Makes up a finished game instead of playing one. The lost word serves for all twenty guessed
// words as well, which gives readResult() a list to scroll.
void openResult(GameDriver& game, Slide from) {
    GameSummary summary{.lostWord = {.wordId = 1, .text = "KITCHEN"}, .score = 400};
    summary.guessedWords.assign(20, {summary.lostWord, 3});
    game.scenes()._spscificReplaceScene(GameOverScreen::createScene(summary), from);
}

void readResult(GameDriver& game) {
    press(game, "btn_share.png");
    press(game, "btn_close.png");
    press(game, "btn_dictionary.png");
    scroll(game);
}

void useLobby(GameDriver& game) {
    scroll(game);
    useSideMenu(game);
    press(game, "btnNewChallenge.png");
}

void openSetUp(GameDriver& game, Slide from) {
    // Assigning a braced list replaces the whole match: members not named here fall back to their
    // defaults, so nothing stays from an earlier stop.
    game.state().match = {.multiplayer = true, .challengeState = 1, .round = 1, .sender = true};
    game.scenes().replaceToMultiplayerSettings(from, {.language = "en", .letters = backend::minLetters});
}

void drawOpponent(GameDriver& game) {
    // Not press(), whose pause of 0.6 is much shorter than the 5 given to the draw here.
    game.tap("btn_searchOpponent.png");
    game.wait(5);
}

void openBetweenRounds(GameDriver& game, Slide from) {
    game.state().match = {.challengeState = 10, .round = 3, .sender = true, .opponent = "Rival 1"};
    game.scenes().replaceToMatchProgression(
        from, {.bet = 100, .letters = 4, .language = "en", .rounds = {1, 2, 0}});
}

void readLeaderboard(GameDriver& game) {
    scroll(game);
    press(game, "btn_aqua.png", 3);
}

void readAchievements(GameDriver& game) {
    useSideMenu(game);
    scroll(game);
    press(game, "asStatistic");
    press(game, "plusBtnCherry.png");
}

void shop(GameDriver& game) {
    useSideMenu(game);
    press(game, "bsBonus2");
    press(game, "bsSpecialTab");
    press(game, "bsSpecialBonus");
}

void watch(GameDriver& game) {
    game.wait(2);
}

// Needs a signed-in game, whose player id the room is created for, and a Facebook account on the
// host to hold the friend. Number 7 becomes "Rival 7", linked on the server under the id 7 that
// the friend list also gives. The rival plays its first turn without words, which leaves a match
// under way. "Champion 7", a separate ranked player, is added with 700.
void addRival(GameDriver& game, int number) {
    const std::string name = fmt::format("Rival {}", number);
    TestPlayer rival = TestPlayer::signedIn(game.server.port(), name);
    rival.send("link_by_fb", R"("fb_id":{0},"fb_email":"{0}@example.org","fb_avatar":"")", number);
    game.host.facebook->friends.push_back({std::to_string(number), name});
    const int room = rival.createRoom(game.playerId());
    rival.startTurn(room, 1);
    rival.sendRound(room, 2, {});
    game.server.addRankedPlayer(fmt::format("Champion {}", number), 100 * number);
}

} // namespace

std::span<const Stop> tour() {
    // Static, because the span that is returned only points into the vector. The lambdas capture
    // nothing, so they convert to the function pointers of Stop.
    static const std::vector<Stop> stops{
        {splashStopName, [](GameDriver& game, Slide) { game.scenes().replaceToSplash(); },
         [](GameDriver& game) {
             // The dictionaries load while the splash is up, so their work falls into this stop's
             // use and not into its opening.
             game.scenes().loadDictionaries();
             game.wait(7);
         },
         false},
        {"home", open<&SceneManager::replaceToHome>, watchMascot, false},
        {"tutorial", [](GameDriver& game, Slide) { game.scenes().replaceToTutorial(); }, leafThrough},
        {"settings", open<&SceneManager::replaceToSettings>, changeSettings},
        {"credits", open<&SceneManager::replaceToCredits>, scroll},
        {"play", openGame, play, false},
        {"result", openResult, readResult},
        {"lobby", open<&SceneManager::replaceToMultiplayer>, useLobby},
        {"friends", open<&SceneManager::replaceToFriends>, scroll},
        {"match set-up", openSetUp, drawOpponent},
        {"between rounds", openBetweenRounds, watch},
        {"leaderboard", open<&SceneManager::replaceToLeaderBoard>, readLeaderboard},
        {"achievements", open<&SceneManager::replaceToAchievements>, readAchievements},
        {"bonuses", open<&SceneManager::replaceToBonus>, shop},
    };
    return stops;
}

void prepareTour(GameDriver& game) {
    game.startSignedIn();
    // The account has to exist before the loop, as addRival() adds to its friends. The login waits
    // until after the loop, when all twenty are there.
    game.host.facebook = {{.id = "1000", .name = "Alice Liddell"}};
    for (int number = 1; number <= rivals; ++number) {
        addRival(game, number);
    }
    game.state().loginFacebook();
    game.settle();
}

void visit(GameDriver& game, const Stop& stop) {
    stop.open(game, MoveDirection::Right);
    game.settle();
    stop.use(game);
}

// Has to begin on the home screen, where 5 letters means a tap on "btn_5.png". The game settles
// after quitting so that the result has arrived before its own quit button is pressed.
void playShortGame(GameDriver& game, int letters) {
    game.tap(fmt::format("btn_{}.png", letters));
    findWords(game, 2);
    quitGame(game);
    game.settle();
    press(game, "btn_quit.png");
}

} // namespace bench
