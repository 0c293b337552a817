#pragma once

#include "AWS/BackEnd/User.h"
#include "controls/Button.h"

// A number of aids at a price.
struct Pack {
    const char* titleKey;
    int price = 0;
    int skips = 0;
    int hints = 0;
    int solves = 0;

    backend::Balances getChange() const { return {-price, skips, hints, solves}; }
};

// The button that shows a pack's name, contents and price.
class PackCard : public engine::Button {
public:
    PackCard(const Pack& pack, Callback onTap);

private:
    void addContents(const Pack& pack);
};
