/*
 * Sets up a game and leads it to the moment when play begins. The constructor prepares the words,
 * the wallet and the layout, then starts a timed chain: a pause, the letters laid out on the
 * board, the counting hands, and at last the stopwatch together with resumePlay. The stopwatch
 * ends the game through gameOver. showBalances keeps the stones and the three aid buttons in step
 * with the wallet.
 */
#include "Play/GameScreen.h"

#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Play/AidButton.h"
#include "Play/LetterBoard.h"
#include "Play/MascotFlight.h"
#include "Play/Stopwatch.h"
#include "Play/SwipeTrail.h"
#include "Wire/PlayTimes.h"
#include "services/Log.h"

#include <fmt/format.h>

using namespace engine;
namespace playTimes = backend::playTimes;

namespace {

// One, two, three, and the hand that shows the word length.
std::vector<std::string> countingHands(int letters) {
    // For 5 letters the last picture is hand5.png. prefetchPictures and finalCountdown both use
    // this list, so the pictures decoded ahead are the ones shown.
    return {"oneFinger.png", "twoFingers.png", "threeFingers.png", fmt::format("hand{}.png", letters)};
}

} // namespace

std::unique_ptr<GameScreen> GameScreen::createScene(std::shared_ptr<backend::D7Dictionary> dictionary) {
    return std::make_unique<GameScreen>(std::move(dictionary));
}

GameScreen::GameScreen(std::shared_ptr<backend::D7Dictionary> words)
    : dictionary(std::move(words)), scoring(dictionary->getLetters()) {
    Singleton& game = Singleton::getInstance();
    const int letters = dictionary->getLetters();
    game.playBackgroundMusic(musicForLetters(letters));
    if (game.match.multiplayer) {
        // Seeded before initWord, so that the first word already follows the seed of the match.
        dictionary->setSeed(game.match.seed);
    }
    game.wallet.openGame(this);
    initWord();
    initButtonsAndLabels();
    // After initButtonsAndLabels, because showBalances writes to the label and buttons created
    // there.
    followBalances(*this, [this] { showBalances(); });
    initTouchListeners();
    prefetchPictures();
    // The second delay gives each letter its step: with 5 letters the countdown starts five
    // letterSteps after layOut is called.
    runAction(sequence(delay(playTimes::beforeFirstWord), call([this] { board->layOut(row.getLetters()); }),
                       delay(LetterBoard::letterStep * letters), call([this] { finalCountdown(); })));
    game.logEvent(game.match.multiplayer ? fmt::format("Enter the Multiplayer Game on {} letters", letters)
                                         : fmt::format("Enter the GameScreen_{} letters", letters));
}

void GameScreen::initButtonsAndLabels() {
    addBackground(*this);
    // An empty parent that holds a place right after the background. The hands themselves come in
    // finalCountdown; added straight to the screen, they would follow the board and the labels.
    hands = add<Node>();
    addBand(*this, 0.8f, 0.9f, palette::cherry);
    initStoneBalance();
    initBottomBar();
    addButton(*this, "btn_quit.png", window(0.9f, 0.95f), [this] { btnQuitPressed(); })->setScale(0.8f);
    scoreLabel =
        addLabel(*this, text("gsScore") + "0", {Font::BlackItalic, 80, palette::purple}, window(0.5f, 0.95f));
    scoreLabel->setMaxWidth(0.5f * windowWidth());
    congratLabel =
        addLabel(*this, text("gsCongrat"), {Font::BlackItalic, 100, palette::cherry}, window(0.5f, 0.76f));
    congratLabel->setOpacity(0);
    particleHolder = add<SwipeTrail>();
    board = add<LetterBoard>();
    mascot = addAt<MascotFlight>(10);
}

void GameScreen::initStoneBalance() {
    // Both sides come from the window's height, so the box is square whatever the window's shape.
    // With a height of 1000 it is 100 by 100 and starts at y = 900, in the top left corner.
    const float side = 0.1f * windowHeight();
    const Rect corner{0, windowHeight() - side, side, side};
    add<Box>(corner, palette::aqua);
    Sprite* stones = addPicture(*this, "stones_btn.png", corner.centre());
    stones->setScale(0.75f);
    Sprite* plate =
        addPicture(*stones, "sprMoney_Label.png", stones->getBoundingBox().size().at(1.032f, 1.176f));
    stoneLabel = addLabel(*plate, "", {Font::BlackItalic, 25, palette::cream}, plate->getSize().centre());
    stoneLabel->setMaxWidth(0.9f * plate->getSize().width);
}

void GameScreen::initBottomBar() {
    bottomBar = addPicture(*this, "cherry_rectangle.png", {window(0.5f, 0), anchor::bottom});
    // The bar stands on the window's lower edge, so half its height is its middle. The four
    // buttons sit at 1/8, 3/8, 5/8 and 7/8 of the width, the centres of four equal columns.
    const auto onBar = [this](float x) { return Vec2{x * windowWidth(), bottomBar->getSize().height / 2}; };
    // The 0 is a placeholder in all three aid buttons, until showBalances fills in what the player
    // owns.
    skipItem = addNode<AidButton>(*this, onBar(0.125f), "btn_skip.png", 0,
                                  AidButton::Pulse{0.08f, 0.08f, 0.04f}, [this] { btnSkipPressed(); });
    hintItem = addNode<AidButton>(*this, onBar(0.375f), "btn_hint.png", 0,
                                  AidButton::Pulse{0.08f, 0.08f, 0.08f}, [this] { btnHintPressed(); });
    solveItem = addNode<AidButton>(*this, onBar(0.625f), "btn_solve.png", 0,
                                   AidButton::Pulse{0.08f, 0.04f, 0.08f}, [this] { btnSolvePressed(); });
    addButton(*this, "btn_reset.png", onBar(0.875f), [this] { btnResetPressed(); });
}

void GameScreen::showBalances() {
    const backend::Balances owned = Singleton::getInstance().wallet.balances();
    stoneLabel->setText(std::to_string(owned.stones));
    // A count that the screen has just set, perhaps with a pulse, is left alone.
    for (auto [button, count] : {std::pair{skipItem, owned.skips}, std::pair{hintItem, owned.hints},
                                 std::pair{solveItem, owned.solves}}) {
        // pulseTo stores its count at once, so the two agree here while the badge is still
        // shrinking. Calling setCount then would change the number before the badge is out of
        // sight.
        if (button->getCount() != count) {
            button->setCount(count);
        }
    }
}

// Each of these must show in the very frame in which its moment comes.
void GameScreen::prefetchPictures() {
    std::vector<std::string> pictures = countingHands(dictionary->getLetters());
    pictures.insert(pictures.end(), {"panel_GuessedWords.png", "downvoteHand.png"});
    decodeAhead(pictures);
}

void GameScreen::finalCountdown() {
    const std::vector<std::string> pictures = countingHands(dictionary->getLetters());
    for (std::size_t count = 0; count < pictures.size(); ++count) {
        Sprite* hand = addPicture(*hands, pictures[count], window(0.5f, 0.54f));
        hand->setOpacity(0);
        // Each hand fades in for 0.1 s, holds for 0.5 s and fades out for 0.1 s. The second starts
        // at 0.6 s, just as the first begins to fade, so they cross over. The fourth appears at
        // 1.8 s and stays, to show the word length.
        const Action appear = sequence(delay(0.6f * count), fadeTo(0.1f, 70));
        const bool stays = count + 1 == pictures.size();
        hand->runAction(stays ? appear : sequence(appear, delay(0.5f), fadeOut(0.1f), removeSelf()));
    }
    // Runs beside the hands, not after them: a change to their timing does not move the start of
    // play, so the two have to be kept in step by hand.
    after(playTimes::countIn, [this] {
        initStopwatch();
        resumePlay();
    });
}

void GameScreen::initStopwatch() {
    // Created at the end of the countdown, so that no playing time is used up before it. It stands
    // on the upper edge of the bottom bar, which therefore has to exist by now.
    logDebug("create timer");
    stopwatch = addNode<Stopwatch>(*this, {bottomBar->getBoundingBox().at(0.5f, 1), anchor::bottom},
                                   dictionary->getLetters(), [this] { gameOver(); });
    Singleton::getInstance().timer = stopwatch;
}

// The step is dropped if the game ends first.
void GameScreen::after(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}
