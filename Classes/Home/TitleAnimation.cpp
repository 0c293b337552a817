/*
 * Plays the title as a fixed timeline. One sequence on the layer starts the phases one after
 * another, while the letters, the digit and the hand run their own actions side by side. Nothing
 * reports back when a phase is over, so the delays in the constructor have to cover the durations
 * used in the phases.
 */
#include "Home/TitleAnimation.h"

#include "Widgets/Layout.h"

using namespace engine;

namespace {

struct Glyph {
    const char* letter;
    float x;
    int turn;   // In the order of popping up.
    float push; // How far the hand knocks it to the left.
};

// By their turns the letters pop up as U, O, D, B, R. The push shrinks from left to right, so the
// letters spread a little when they are hit.
constexpr std::array glyphs{
    Glyph{"D", 0.18f, 2, 0.2f},   Glyph{"R", 0.315f, 4, 0.18f}, Glyph{"U", 0.44f, 0, 0.16f},
    Glyph{"B", 0.555f, 3, 0.14f}, Glyph{"O", 0.675f, 1, 0.12f},
};
constexpr float titleY = 0.65f;

constexpr float appearTime = 0.25f;
constexpr float handTime = 0.25f;
constexpr float pushTime = 0.2f;
constexpr float digitTime = 0.8f;
constexpr float flyOutTime = 0.2f;
constexpr float flyOutGap = 0.08f;
constexpr float finalMoveTime = 0.3f;
constexpr float finalScaleTime = 0.4f;

Action digitPose(float shareOfTime, float height, float skew) {
    return together(scaleTo(shareOfTime * digitTime, 1, height), skewTo(shareOfTime * digitTime, skew));
}

// Takes twice its share of the time, one share to bend and one to straighten up.
Action digitWobble(float shareOfTime, float height, float skew) {
    return sequence(digitPose(shareOfTime, height, skew), digitPose(shareOfTime, 1, 0));
}

// The D and the hand meet in the middle, from either side.
Action finalPose(float direction, float scale) {
    return sequence(
        moveBy(finalMoveTime, window(0.05f * direction, 0)),
        together(scaleTo(finalScaleTime, scale), moveBy(finalScaleTime, window(0.1f * direction, -0.1f))));
}

} // namespace

TitleAnimation::TitleAnimation(std::function<void()> onEnded) {
    initObjects();
    lettersAppearing();
    // With these times the hand comes at 1.35 s, the letters leave at 2.75 s, the final pose
    // starts at 3.27 s and onEnded is called at about 5.47 s. Five things fly off, so the last one
    // starts after four gaps.
    runAction(sequence(delay(5 * appearTime + 0.1f), call([this] { collisionWithHand(); }),
                       delay(handTime + pushTime + digitTime + 0.15f),
                       call([this] { lettersDisappearing(); }), delay(4 * flyOutGap + flyOutTime),
                       call([this] { finiteAnimation(); }), delay(finalMoveTime + finalScaleTime + 1.5f),
                       call(std::move(onEnded))));
}

void TitleAnimation::initObjects() {
    const Lettering lettering{Font::BlackItalic, 250, palette::aqua};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphLabels[i] = addLabel(*this, glyphs[i].letter, lettering, window(glyphs[i].x, titleY));
        glyphLabels[i]->setScale(0);
    }

    digitLabel = addLabel(*this, "7", lettering, {{}, anchor::top});
    // Hangs by its top edge, half its height above the title's line, so that it unrolls downwards
    // from a height of zero and ends level with the letters.
    digitLabel->setPosition(window(0.83f, titleY) + digitLabel->getSize().at(0, 0.5f));
    digitLabel->setSkewX(20);
    digitLabel->setScale(1, 0);

    handLogo = add<Sprite>("hand_logo.png");
    handLogo->setPosition(window(1, titleY) + handLogo->getSize().at(1, 0));
    handLogo->setScale(0.35f);
}

void TitleAnimation::lettersAppearing() {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphLabels[i]->runAction(sequence(delay(static_cast<float>(glyphs[i].turn) * appearTime),
                                           easeBackOut(scaleTo(appearTime, 1))));
    }
}

void TitleAnimation::collisionWithHand() {
    handLogo->runAction(easeBackOut(moveTo(handTime, window(0.765f, titleY))));
    // The letters start at 0.55 of the hand's way, before its action has ended. The same distance
    // out and back returns them to their places.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphLabels[i]->runAction(sequence(delay(0.55f * handTime),
                                           easeOut(moveBy(pushTime, window(-glyphs[i].push, 0)), 2.5f),
                                           easeIn(moveBy(pushTime, window(glyphs[i].push, 0)), 2.5f)));
    }
    // The digit waits until hand and push are over. Its poses use 0.4 + 2 * (0.15 + 0.07 + 0.03) =
    // 0.9 of digitTime, so it is at rest before the letters leave.
    digitLabel->runAction(sequence(delay(handTime + pushTime), digitPose(0.4f, 1, 0),
                                   digitWobble(0.15f, 0.75f, -10), digitWobble(0.07f, 0.88f, 6),
                                   digitWobble(0.03f, 0.95f, -3)));
}

void TitleAnimation::lettersDisappearing() {
    float wait = 0;
    // The D at index 0 is left out because finiteAnimation still needs it.
    for (Label* label : {glyphLabels[1], glyphLabels[2], glyphLabels[3], glyphLabels[4], digitLabel}) {
        label->runAction(sequence(delay(wait), easeBackIn(moveBy(flyOutTime, window(0, 0.6f)))));
        wait += flyOutGap;
    }
}

void TitleAnimation::finiteAnimation() {
    // Both travel 0.15 of the width in all: the D from 0.18 to 0.33, the hand from 0.765 to 0.615.
    glyphLabels.front()->runAction(finalPose(1, 3));
    handLogo->runAction(finalPose(-1, 1.05f));
}
