/*
 * Plays a game through touches, keys and restarts drawn from one seeded generator. makeMove takes
 * one random step, while findWayHome repeats steps that lead back until the home screen can be
 * used. Both start an ended game again and answer an offered merge before they try anything else.
 * Controls are tapped only where takesTouch finds that the touch would reach them; labels and
 * random points are tapped regardless. Any added or dropped draw changes all that follows for the
 * same seed.
 */
#include "journeys/RandomPlayer.h"

#include "Home/HomeScreen.h"
#include "Play/GameScreen.h"
#include "support/PlayByTouch.h"

#include <fmt/core.h>

#include <array>

using namespace engine;

namespace support {

void RandomPlayer::makeMove() {
    // A running game is also started afresh, in one move of 600 on average.
    if (game.getEngine().hasEnded() || random.between(0, 599) == 0) {
        game.host.openedFromPush = chance(40);
        game.start();
    }
    if (acceptMerge()) {
        return;
    }
    ++movesByScreen[screenName()];
    const auto* playing = game.running<GameScreen>();
    if (playing && chance(12)) {
        quitGame();
    } else if (playing && playing->getState() == GameScreen::State::Playing && rowText(game).empty() &&
               chance(40)) {
        // Reached only with an empty row, so that letters already chosen don't mix with the word.
        // If there is no solution, at throws instead of reading past the end.
        const std::vector<std::string> words = solutions(game);
        (chance(50) ? spell : swipe)(game, words.at(0));
    } else if (chance(60)) {
        // Each chance is a new draw on what the earlier ones left. Outside a game that makes 60
        // percent controls, 16 labels (40 of the remaining 40) and 24 fumbles.
        tapControl();
    } else if (chance(40)) {
        tapLabel();
    } else {
        fumble();
    }
    if (chance(70)) {
        game.wait(random.between(0.0f, chance(80) ? 0.4f : 2.0f));
    }
    if (chance(10)) {
        game.getEngine().draw();
    }
}

void RandomPlayer::quitGame() {
    // If the question is already open and covers the button, this tap is skipped and the yes below
    // is still given.
    tapIfUsable("btn_quit.png");
    if (game.showsText("gsQuitYes")) {
        game.tapText("gsQuitYes");
    }
}

void RandomPlayer::fumble() {
    // Among them are quotes, characters of several bytes and a byte that is not valid UTF-8.
    static constexpr std::array typed{"Alice", "Bob", "bob@example.org", "\"'; --", "ж😀", "\xff\n", " "};
    switch (random.between(0, 7)) {
    case 0: game.tapAt(anywhere()); break;
    case 1: game.turnWheel(anywhere(), random.between(-30.0f, 30.0f)); break;
    case 2: game.pressKey(chance(50) ? EditKey::Return : EditKey::Backspace); break;
    case 3: game.type(typed[random.between(0, typed.size() - 1)]); break;
    case 4:
        // Sometimes with the finger still down.
        game.press(anywhere());
        game.minimise();
        game.advanceClock(random.between(0, 20));
        game.restore();
        game.release();
        break;
    default:
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        // Half of the drags keep the starting height and so run level.
        game.drag(from, chance(50) ? Vec2{to.x, from.y} : to, random.between(0.02f, 0.6f));
    }
}

void RandomPlayer::tapControl() {
    const std::string screen = screenName();
    // The ways out lie in the title band. Taking them as often as the rest, it would never start a match.
    const bool lingering = !game.running<GameScreen>() && chance(90);
    std::optional<Vec2> best;
    // Points into tapsByControl. A std::map doesn't move its entries when others are added, so it
    // stays valid through the loop.
    int* bestTaps = nullptr;
    float bestScore = 0;
    for (const Driver::Shown& shown : game.everythingShown()) {
        if (!dynamic_cast<Control*>(shown.node) || !takesTouch(shown)) {
            continue;
        }
        const Vec2 point = shown.box.centre();
        if (lingering && point.y > 0.9f * windowSize().height) {
            continue;
        }
        // Counts by place, not by node, so a control that is built anew keeps its count. A centre
        // at 130, 260 gives "3 5"; close neighbours may share an entry.
        int& taps = tapsByControl[fmt::format("{} {:.0f} {:.0f}", screen, point.x / 50, point.y / 50)];
        // An unused control can score up to 1, one tapped nine times at most 0.1. Much-used ones
        // become rare but are never ruled out.
        const float score = random.between(0.0f, 1.0f) / static_cast<float>(1 + taps);
        // With >=, even a score of 0 is taken, so best is empty only when no control qualified.
        if (score >= bestScore) {
            best = point;
            bestTaps = &taps;
            bestScore = score;
        }
    }
    if (!best) {
        game.wait(0.3f);
        return;
    }
    ++*bestTaps;
    game.tapAt(*best);
    if (chance(15)) {
        game.tapAt(*best);
    }
}

// The letters of a game are labels, not controls.
void RandomPlayer::tapLabel() {
    // Listed once: later taps go to the old places even if the first one changed the screen.
    std::vector<Driver::Shown> labels = game.everythingShown();
    std::erase_if(labels, [](const Driver::Shown& shown) { return !dynamic_cast<Label*>(shown.node); });
    for (int taps = random.between(1, 4); taps > 0 && !labels.empty(); --taps) {
        game.tapAt(labels[random.between(0, static_cast<int>(labels.size()) - 1)].box.centre());
    }
}

bool RandomPlayer::findWayHome() {
    constexpr int mostMoves = 400;
    for (int move = 0; move < mostMoves; ++move) {
        // A splash whose download has failed asks for this. One that waits for the server goes on by itself.
        if (game.getEngine().hasEnded() || game.showsPart("restart the game")) {
            // makeMove may have left this set.
            game.host.openedFromPush = false;
            game.start();
        }
        game.wait(0.5f);
        if (isAtHome()) {
            return true;
        }
        if (acceptMerge()) {
            continue;
        }
        if (game.showsServerError() || chance(15)) {
            game.tapBeside();
        } else if (game.running<GameScreen>()) {
            quitGame();
        } else if (chance(25)) {
            game.drag(windowSize().at(0.9f, 0.5f), windowSize().at(0.1f, 0.5f), 0.2f);
        } else if (!tapIfUsable("SBhome_btn.png") && !tapIfUsable("btn_back.png") &&
                   !tapIfUsable("btn_quit.png") && !tapIfUsable(sideMenuButton)) {
            // Only when no home, back, quit or side menu button takes a touch.
            tapControl();
        }
    }
    return false;
}

bool RandomPlayer::acceptMerge() {
    if (!game.showsPart(game.text("hsMergeAccounts_1"))) {
        return false;
    }
    game.tapText("gsQuitYes");
    return true;
}

bool RandomPlayer::isAtHome() {
    // The button must also take a touch, so a home screen covered by something else does not
    // count.
    const std::vector<Driver::Shown> buttons = game.find("btn_4.png");
    return game.running<HomeScreen>() && !buttons.empty() && takesTouch(buttons.front());
}

bool RandomPlayer::tapIfUsable(const std::string& picture) {
    for (const Driver::Shown& shown : game.find(picture)) {
        if (takesTouch(shown)) {
            game.tapAt(shown.box.centre());
            return true;
        }
    }
    return false;
}

// Whether a touch on its middle goes to this control, or to the button whose face this is.
bool RandomPlayer::takesTouch(const Driver::Shown& shown) {
    // Anything lying on top is found instead, and then neither comparison holds.
    const Control* control = stage().getTouchDispatcher().findControlAt(shown.box.centre());
    return control && (control == shown.node || control == shown.node->getParent());
}

Vec2 RandomPlayer::anywhere() {
    game.getEngine();
    // Drawn in a statement of its own, because C++ doesn't fix the order of arguments: within one
    // call, the same seed could swap x and y between compilers.
    const float x = random.between(0.0f, 1.0f);
    return windowSize().at(x, random.between(0.0f, 1.0f));
}

std::string RandomPlayer::screenName() {
    const Scene* scene = game.running<Scene>();
    const std::string name = scene ? typeid(*scene).name() : "(sliding)";
    // Some compilers put the length before the name: "10HomeScreen" becomes "HomeScreen".
    return name.substr(name.find_first_not_of("0123456789"));
}

} // namespace support
