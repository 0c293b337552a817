/*
 * Animates the mascot of the main menu by how long the player has been idle. The idle timer lets
 * the head peek in, then fidget at intervals, and at last starts an act, for which the buttons
 * slide down and the window frame grows. The state runs from Idle through Opening, Performing and
 * Closing back to Idle, and the timer can start only in Idle. Each act ends in
 * closeAnimatedUnicorn(), which undoes the opening, and disappearUnicorn() then starts the count
 * again.
 */
#include "Home/Mascot.h"

#include "Widgets/Layout.h"
#include "services/Services.h"

using namespace engine;

namespace {

constexpr auto idleSchedule = "idle";

constexpr float mascotScale = 2;
constexpr float openWindowScale = 5;
constexpr float headY = 0.58f;
constexpr float floorY = 0.35f;
constexpr float buttonsTravel = 0.222f; // Takes the last line of text wholly out of the window.

// Twenty frames a second, so a sequence of 12 frames lasts 0.6 seconds. The timings of the acts
// are built on this.
constexpr float frameTime = 0.05f;
constexpr float peekAfter = 0.8f;
constexpr float fidgetInterval = 3;
constexpr float actAfter = 10;
constexpr float headTime = 0.5f;
constexpr float windowTime = 0.7f;

Action play(const std::vector<SpriteFrame>& frames) {
    return animate(frames, frameTime);
}

// The sheets are large, so each is decoded only when its turn is near.
void prefetch(const std::vector<SpriteFrame>& frames) {
    // The first frame is enough, as it brings in the sheet that the sequence shares.
    frames.front().prefetch(mascotScale);
}

// At this height, and this many of the sprite's widths to the right of that fraction of the window.
Vec2 beside(const Sprite& sprite, float x, float y, float widths) {
    return window(x, y) + Vec2{widths * sprite.getBoundingBox().width, 0};
}

} // namespace

Mascot::Mascot(Node& buttonsLayer) : buttonsLayer(buttonsLayer) {
    setCascadeOpacity(true);
    // Must come first, since the prefetch at the end needs the sequences.
    cachingAnimations();
    const Sprite* backdrop = addPicture(*this, "aquaSquare.png", {window(0.5f, 0.765f), anchor::top},
                                        {windowWidth(), 0.425f * windowHeight()});

    mascotHead = add<Sprite>("blinkeye00.png");
    mascotHead->setScale(mascotScale);
    mascotHead->setPosition(beside(*mascotHead, 1, headY, 0.25f));
    mascotWalker = addPicture(*this, "moonwalk00.png", {{}, anchor::bottom});
    mascotWalker->setScale(mascotScale);
    // Anchored at its middle and half a width past the edge, the walker stands just out of view.
    mascotWalker->setPosition(beside(*mascotWalker, 1, floorY, 0.5f));
    mascotWalker->setVisible(false);

    addWindow(backdrop->getBoundingBox());
    prefetch(littleAnimations.front());
}

// The frame ends just outside the stage, or its rim would grow down between the buttons. It does not fade
// with the rest, since it would give away the stage behind it.
void Mascot::addWindow(const Rect& stageArea) {
    constexpr float margin = 8;
    const Vec2 corner{0, stageArea.y - margin};
    Node* cutOut = addNode<Node>(*this, {corner, anchor::bottomLeft},
                                 Size{stageArea.width, stageArea.height + 2 * margin});
    cutOut->setClipChildren(true);

    const Vec2 middle = window(0.5f, 0.637f);
    // Children are placed from the cut-out's own corner, hence the subtraction. The anchor is the
    // point that stays put while the frame grows.
    windowFrame = addPicture(*cutOut, "frame.png", {middle - corner, {0.5f, 0.708f}});
    addPicture(*this, "tap_zone.png", middle);
}

Mascot::~Mascot() {
    putActsAway();
}

void Mascot::putActsAway() {
    mascotWalker->setVisible(false);
    // Frees the sheets of the acts alone. Those of the little animations stay, as the head needs
    // them again within seconds.
    for (const Frames* frames : {&moonwalkFrames, &moveFrames, &toStandFrames, &knockFrames, &apeFrames}) {
        frames->front().texture->unload();
    }
}

void Mascot::cachingAnimations() {
    const SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // nextLittleAnimation points into this list, so it must not be refilled while the timer runs.
    littleAnimations = {cache.getSequence("blinkeye", 5), cache.getSequence("headup_ears", 21),
                        cache.getSequence("looksup", 12), cache.getSequence("looksup_ears", 12),
                        cache.getSequence("smiling_ears", 13)};
    moonwalkFrames = cache.getSequence("moonwalk", 17);
    moveFrames = cache.getSequence("move", 13);
    toStandFrames = cache.getSequence("tostand", 16);
    knockFrames = cache.getSequence("knock", 35);
    apeFrames = cache.getSequence("playtheape", 33);
}

void Mascot::startIdleTimer() {
    // Screens call this whenever their menu closes, even in the middle of an act. Without the
    // check, a second act could start over the first.
    if (state == State::Idle) {
        schedule(idleSchedule, [this](float seconds) { updateIdleTime(seconds); });
    }
}

void Mascot::stopIdleTimer() {
    // The idle time is kept, so a restart goes on counting from where it stopped.
    unschedule(idleSchedule);
}

void Mascot::disturb() {
    resetIdleTime();
    // Has an effect only while an act is performing. An opening that is under way runs on.
    closeAnimatedUnicorn();
}

void Mascot::resetIdleTime() {
    idleTime = 0;
    nextSmallAnimation = fidgetInterval;
}

void Mascot::updateIdleTime(float seconds) {
    idleTime += seconds;
    // This check precedes the fidget, since the peek chooses the animation that
    // showLittleAnimation() plays, even if one long frame reaches both.
    if (idleTime >= peekAfter && !mascotHeadShown) {
        showUnicornAppearance();
    }
    // After a reset, fidgets come at 3, 6 and 9 seconds. The next is due at 12, but the act begins
    // in the first frame past 10.
    if (idleTime >= nextSmallAnimation) {
        nextSmallAnimation += fidgetInterval;
        showLittleAnimation();
    } else if (idleTime > actAfter) {
        prepareAct();
    }
}

void Mascot::showUnicornAppearance() {
    mascotHeadShown = true;
    mascotHead->runAction(moveTo(headTime, window(0.535f, headY)));
    chooseLittleAnimation();
}

void Mascot::chooseLittleAnimation() {
    const int last = static_cast<int>(littleAnimations.size()) - 1;
    nextLittleAnimation = &littleAnimations[services().random.between(0, last)];
    prefetch(*nextLittleAnimation);
}

void Mascot::showLittleAnimation() {
    mascotHead->runAction(play(*nextLittleAnimation));
    // Choosing the next one now leaves a whole interval for decoding its sheet.
    chooseLittleAnimation();
}

void Mascot::disappearUnicornHead() {
    // A move still running would carry the head away from its new position.
    mascotHead->stopAllActions();
    mascotHead->setPosition(beside(*mascotHead, 1, 0.55f, 0.5f));
    mascotHeadShown = false;
}

void Mascot::prepareAct() {
    stopIdleTimer();
    // From here until disappearUnicorn() a call of startIdleTimer() does nothing.
    state = State::Opening;
    const Act act = services().random.between(1, 2) == 1 ? Act::Moonwalk : Act::PlayTheApe;
    prefetch(act == Act::Moonwalk ? moonwalkFrames : moveFrames);
    SpriteFrameCache::getInstance().get(windowFrame->getPictureName()).prefetch(openWindowScale);

    mascotHead->runAction(moveTo(headTime, window(1.2f, headY)));
    // The head is gone after 0.5 seconds, the window opens at 1.0 and the act starts at 1.7, which
    // gives the sheets time to load.
    runAction(sequence(delay(2 * headTime), call([this] { openUnicornWindow(); }), delay(windowTime),
                       call([this, act] { showLargeAnimation(act); })));
}

void Mascot::openUnicornWindow() {
    disappearUnicornHead();
    // A relative move, which closeAnimatedUnicorn() takes back with the same distance. The two
    // must run in pairs, or the buttons would drift.
    buttonsLayer.runAction(easeBackOut(moveBy(windowTime, window(0, -buttonsTravel))));
    windowFrame->runAction(easeBackOut(scaleTo(windowTime, openWindowScale)));
}

void Mascot::showLargeAnimation(Act act) {
    state = State::Performing;
    mascotWalker->setVisible(true);
    if (act == Act::Moonwalk) {
        moonwalk();
    } else {
        animatePlayTheApeSequence();
    }
}

void Mascot::moonwalk() {
    // The steps repeat without end under the move of 7 seconds, until disappearUnicorn() stops all
    // actions.
    mascotWalker->runAction(repeatForever(play(moonwalkFrames)));
    mascotWalker->runAction(sequence(moveTo(7, beside(*mascotWalker, 0, floorY, -0.5f)),
                                     call([this] { closeAnimatedUnicorn(); })));
}

void Mascot::animatePlayTheApeSequence() {
    for (const Frames* frames : {&toStandFrames, &knockFrames, &apeFrames}) {
        prefetch(*frames);
    }
    const Action walk = repeat(play(moveFrames), 2);
    const auto at = [](float start, Action action) { return sequence(delay(start), std::move(action)); };
    // Each part starts one frame before the last one ends. Two walks of 13 frames take 1.3
    // seconds, the 16 frames of toStandFrames would end at 2.1, and knockFrames begins at 2.05.
    mascotWalker->runAction(together(walk, at(1.3f, play(toStandFrames)), at(2.05f, play(knockFrames)),
                                     at(3.75f, play(apeFrames)), at(5.35f, walk)));
    // The path runs beside the frames and must keep in time with them: it leaves the middle at
    // 5.15 seconds and is out at 6.65, just when the second walk ends.
    mascotWalker->runAction(sequence(moveTo(1.5f, window(0.5f, floorY)), delay(3.65f),
                                     moveTo(1.5f, beside(*mascotWalker, 0, floorY, -0.6f)), delay(0.05f),
                                     call([this] { closeAnimatedUnicorn(); })));
}

void Mascot::closeAnimatedUnicorn() {
    if (state != State::Performing) {
        return;
    }
    // Set at once, so that a touch during the closing, or the end of the walker's path, cannot
    // move the buttons up twice.
    state = State::Closing;
    buttonsLayer.runAction(easeBackIn(moveBy(windowTime, window(0, buttonsTravel))));
    windowFrame->runAction(
        sequence(easeBackIn(scaleTo(windowTime, 1)), call([this] { disappearUnicorn(); })));
}

void Mascot::disappearUnicorn() {
    // Stops the endless steps and any rest of the path before the walker returns to its start on
    // the right.
    mascotWalker->stopAllActions();
    mascotWalker->setPosition(beside(*mascotWalker, 1, floorY, 1));
    putActsAway();
    // Must precede startIdleTimer(), which does nothing in any other state.
    state = State::Idle;
    resetIdleTime();
    startIdleTimer();
}
