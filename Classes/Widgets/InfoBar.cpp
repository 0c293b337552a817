/*
 * Draws the player's aids and stones as a band, rebuilding all of it from the wallet at each
 * refresh.
 */
#include "Widgets/InfoBar.h"

#include "Core/Singleton.h"

using namespace engine;

namespace {

constexpr float rowY = 0.86f;
constexpr Lettering figures{Font::BlackItalic, 50, palette::cherry};

void addAid(Node& bar, const std::string& picture, int count, float x) {
    addPicture(bar, picture, window(x, rowY))->setScale(0.6f);
    addLabel(bar, std::to_string(count), figures, window(x - 0.1f, rowY))->setMaxWidth(0.09f * windowWidth());
}

} // namespace

std::string getFormattedCoins(int amount) {
    std::string formatted = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so that a stop already inserted does not shift the places still to
    // come: 1234567 becomes 1234.567 and then 1.234.567. Stopping at the first digit keeps "-500"
    // from becoming "-.500".
    for (auto position = std::ssize(formatted) - 3; position > firstDigit; position -= 3) {
        formatted.insert(formatted.begin() + position, '.');
    }
    return formatted;
}

InfoBar::InfoBar() {
    setCascadeOpacity(true);
    followBalances(*this, [this] { refresh(); });
}

void InfoBar::refresh() {
    const backend::Balances owned = Singleton::getInstance().wallet.balances();
    // The old pictures and numbers have to go first, or the new ones would be added on top of
    // them.
    removeAllChildren();
    addBand(*this, 0.82f, 0.9f, palette::light);
    addAid(*this, "btn_skip.png", owned.skips, 0.15f);
    addAid(*this, "btn_hint.png", owned.hints, 0.35f);
    addAid(*this, "btn_solve.png", owned.solves, 0.55f);

    addPicture(*this, "stones.png", window(0.75f, rowY))->setScale(1.25f);
    Sprite* plate = addPicture(*this, "yellowOval.png", window(0.89f, rowY));
    plate->setScale(0.3f);
    // The plate is scaled before this, since its bounding box sets the limit for the number.
    addLabel(*this, getFormattedCoins(owned.stones), figures, plate->getPosition())
        ->setMaxWidth(0.82f * plate->getBoundingBox().width);
}
