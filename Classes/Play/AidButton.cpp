/*
 * Keeps the count of an aid apart from the badge that shows it, so getCount gives the new value
 * while a pulse is still running.
 */
#include "Play/AidButton.h"

using namespace engine;

AidButton::AidButton(const std::string& picture, int count, Pulse pulse, Callback onTap)
    : Button(picture, std::move(onTap)), count(count), pulse(pulse) {
    const Vec2 onRim = getSize().centre() + polar(getSize().height / 2, 60);
    badge = addNode<CountBadge>(*this, onRim, count, Lettering{Font::BlackItalic, 35, palette::cream},
                                CountBadge::AtZero::Shown);
}

void AidButton::setCount(int value) {
    count = value;
    badge->setCount(count);
}

void AidButton::pulseTo(int value) {
    count = value;
    // A pulse still under way would fight the new one over the badge's scale.
    badge->stopAllActions();
    badge->runAction(sequence(scaleTo(pulse[0], 0), call([this] { badge->setCount(count); }),
                              scaleTo(pulse[1], 1.3f), scaleTo(pulse[2], 1)));
}
