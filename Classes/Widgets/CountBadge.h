#pragma once

#include "Widgets/Layout.h"

// A round badge with a number, for the corner of a button. It fades as one.
class CountBadge : public engine::Sprite {
public:
    enum class AtZero { Hidden, Shown };

    CountBadge(int count, const Lettering& lettering, AtZero atZero = AtZero::Hidden);

    void setCount(int count);

private:
    engine::Label* label;
    AtZero atZero;
};
