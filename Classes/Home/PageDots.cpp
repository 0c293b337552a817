/*
 * Draws one small dot per page and lets a big dot with a bar grow over the current one. Each big
 * dot is a child of its small dot and carries its bar, so scaling it to zero hides both.
 */
#include "Home/PageDots.h"

#include "Widgets/Layout.h"

using namespace engine;

namespace {

constexpr float animationTime = 0.4f;

Vec2 barTravel(const Sprite& bigDot) {
    return bigDot.getSize().at(0.8f, 0);
}

} // namespace

PageDots::PageDots(int pageCount) {
    for (int page = 1; page <= pageCount; ++page) {
        auto* dot = add<Sprite>("purple_dot.png");
        // Centres the row: of 5 dots the first gets 1 - 3 = -2 and stands six dot widths left of
        // the middle.
        const float fromMiddle = static_cast<float>(page) - static_cast<float>(pageCount + 1) / 2;
        dot->setPosition(window(0.5f, 0.15f) + dot->getSize().at(3 * fromMiddle, 0));
        dot->setOpacity(100);

        Sprite* bigDot = addPicture(*dot, "bigDot.png", dot->getSize().centre());
        bigDot->setScale(0);
        Sprite* bar = addPicture(*bigDot, "row.png", {bigDot->getSize().at(0, 0.5f), anchor::right});
        bar->setVisible(page < pageCount);
        dots.push_back({bigDot, bar});
    }
    const Dot& first = dots.front();
    first.bigDot->setScale(1);
    first.bar->setPosition(first.bar->getPosition() + barTravel(*first.bigDot));
}

// The bars move by relative steps, so shrinkingPage must be the page now grown, or its bar drifts.
void PageDots::animateRows(int growingPage, int shrinkingPage) {
    const Dot& growing = dots[growingPage - 1];
    const Dot& shrinking = dots[shrinkingPage - 1];
    const Vec2 travel = barTravel(*growing.bigDot);
    growing.bigDot->runAction(easeBackOut(scaleTo(animationTime, 1)));
    growing.bar->runAction(moveBy(animationTime, travel));
    shrinking.bigDot->runAction(easeBackIn(scaleTo(animationTime, 0)));
    shrinking.bar->runAction(moveBy(animationTime, travel * -1));
}
