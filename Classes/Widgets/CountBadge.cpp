/*
 * Shows a count on a round picture, shrinking long numbers to fit, and hides itself at zero or
 * below unless told otherwise.
 */
#include "Widgets/CountBadge.h"

CountBadge::CountBadge(int count, const Lettering& lettering, AtZero atZero)
    : Sprite("round.png"), label(addLabel(*this, "", lettering, getSize().centre())), atZero(atZero) {
    setCascadeOpacity(true);
    label->setMaxWidth(0.8f * getSize().width);
    setCount(count);
}

void CountBadge::setCount(int count) {
    label->setText(std::to_string(count));
    setVisible(count > 0 || atZero == AtZero::Shown);
}
