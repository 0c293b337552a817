#pragma once

#include "Wire/Packs.h"
#include "controls/Button.h"

// The button that shows a pack's name, contents and price.
class PackCard : public engine::Button {
public:
    PackCard(const char* titleKey, const backend::Pack& pack, Callback onTap);

private:
    void addContents(const backend::Pack& pack);
};
