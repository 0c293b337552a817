/*
 * Places a background and one label, and adds no button that could lead away.
 */
#include "Core/BanScreen.h"

#include "Widgets/Layout.h"

BanScreen::BanScreen() {
    addBackground(*this);
    addLabel(*this, text("msBanText"), {Font::BlackItalic, 80, palette::cherry}, window(0.5f, 0.6f));
}
