/*
 * Offers packs for stones, a daily gift and a page with the version, all drawn into one layer that
 * is emptied at each change of tab. Packs and gifts share one path: a check that an order may be
 * made, then order, which keeps a callback and sends the change of balances. The callback runs
 * when the server confirms, and shows a notice that fades by itself. Only one order can be under
 * way, as there is room for only one callback.
 */
#include "Progress/BonusScreen.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Progress/PackCard.h"
#include "Progress/TextTabs.h"
#include "Widgets/TitleBar.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>
#include <utility>

using namespace engine;
using backend::BackEnd;

namespace {

// In the order of the packs.
constexpr std::array packTitles{"bsBonus1", "bsBonus2", "bsBonus3", "bsBonus4", "bsBonus5", "bsBonus6"};
// Titles and packs are matched by index, so a pack added without a title fails to compile here.
static_assert(packTitles.size() == backend::packs.size());

struct Gift {
    const char* picture;
    const char* textKey;
};

// In the order of the daily aids.
constexpr std::array gifts{
    Gift{"btn_skip.png", "bsGetSpecial1"},
    Gift{"btn_hint.png", "bsGetSpecial2"},
    Gift{"btn_solve.png", "bsGetSpecial3"},
};
// One draw picks from both arrays, so their sizes must agree.
static_assert(gifts.size() == backend::dailyAids.size());

void addPanel(Node& parent, const char* picture) {
    addPicture(parent, picture, window(0.5f, 0.6f), {0.9f * windowWidth(), 0.4f * windowHeight()});
}

} // namespace

std::unique_ptr<BonusScreen> BonusScreen::createScene() {
    return std::make_unique<BonusScreen>();
}

BonusScreen::BonusScreen() {
    addBackground(*this);
    initButtonsAndLabels();
    // The content layer must exist by now; initButtonsAndLabels creates it.
    initSideMenu({.owner = SideBoardMenu::Bonus, .content = {contentLayer}});
    Singleton::getInstance().logEvent("Enter the BonusScreen");
    Singleton::getInstance().hideAdMob(false);
}

void BonusScreen::initButtonsAndLabels() {
    contentLayer = addLayer(*this, 1);
    tabLayer = contentLayer->add<Menu>();
    addTitleBar(*contentLayer, text("bsTitle"));
    tabMenu = contentLayer->add<TextTabs>(0.2f);
    tabMenu->addTab(text("bsBonusesTab"), {Font::Regular, 50, palette::cherry}, window(0.15f, 0.86f),
                    [this] { pressedTabBonuses(); });
    tabMenu->addTab(text("bsSpecialTab"), {Font::Regular, 50, palette::aqua}, window(0.5f, 0.86f),
                    [this] { pressedTabSpecialBonus(); });
    tabMenu->addTab(text("bsMessages"), {Font::Regular, 50, palette::purple}, window(0.85f, 0.86f),
                    [this] { pressedTabMessages(); });
    pressedTabBonuses();
}

void BonusScreen::lockButtons(bool lock) {
    tabMenu->setEnabled(!lock);
    tabLayer->setEnabled(!lock);
}

// Empties the layer, so each tab calls this before it adds its own content.
void BonusScreen::switchTabUnderlines(choosedBonusTab tab) {
    playClick();
    // The enum's value is used as the tab's index, so the tabs must be added in the enum's order.
    tabMenu->underline(static_cast<std::size_t>(tab));
    tabLayer->removeAllChildren();
}

void BonusScreen::pressedTabBonuses() {
    switchTabUnderlines(choosedBonusTab::Packs);
    constexpr std::array columns{0.167f, 0.5f, 0.833f};
    constexpr std::array cardHeightsBelowTop{0.6f, 1.7f};
    for (std::size_t index = 0; index < backend::packs.size(); ++index) {
        auto* card = tabLayer->add<PackCard>(packTitles[index], backend::packs[index], [this, index] {
            pressedBonus(backend::packs[index], packTitles[index]);
        });
        // Three cards to a row: index 4 gives column 1 and row 1, the middle of the window, 1.7
        // card heights below the 0.8 line.
        card->setPosition(window(columns[index % columns.size()], 0.8f) -
                          card->getSize().at(0, cardHeightsBelowTop[index / columns.size()]));
    }
}

void BonusScreen::pressedTabSpecialBonus() {
    switchTabUnderlines(choosedBonusTab::SpecialBonus);
    addPanel(*tabLayer, "aqua_pixel.png");
    addPicture(*tabLayer, "btn_hint.png", window(0.5f, 0.65f))->setScale(1.5f);
    Button* button =
        addButton(*tabLayer, "longLabel.png", window(0.5f, 0.48f), [this] { pressedSpecialBonus(); });
    addLabel(*button, text("bsSpecialBonus"), {Font::Regular, 125, palette::cream},
             button->getSize().centre());
}

void BonusScreen::pressedTabMessages() {
    switchTabUnderlines(choosedBonusTab::Messages);
    addPanel(*tabLayer, "purple_pixel.png");
    addLabel(*tabLayer, Singleton::getInstance().getApplicationVersion(), {Font::Regular, 60, palette::cream},
             window(0.5f, 0.5f));
}

void BonusScreen::pressedBonus(const backend::Pack& pack, const char* titleKey) {
    playClick();
    if (!mayOrder()) {
        return;
    }
    // Having exactly the price is enough.
    if (Singleton::getInstance().wallet.balances().stones < pack.price) {
        flashNotice(text("bsNotPurchaseBonus"));
        return;
    }
    // Nothing is taken from the wallet here; the title is looked up now and kept for the notice
    // that follows the confirmation.
    order(pack.getChange(),
          [this, title = text(titleKey)] { flashNotice(textAround("bsPurchaseBonus", title)); });
}

void BonusScreen::pressedSpecialBonus() {
    playClick();
    if (!mayOrder()) {
        return;
    }
    if (Singleton::getInstance().isDaylyBonus()) {
        flashNotice(text("bsDontGetSpecial"));
        return;
    }
    setSpecialBonus(services().random.between(1, static_cast<int>(gifts.size())));
}

// The draw runs from 1 to the number of gifts, hence the subtraction: 3 picks index 2 in both
// arrays.
void BonusScreen::setSpecialBonus(int draw) {
    logDebug("received special bonus {}", draw);
    const Gift& gift = gifts[draw - 1];
    // The gift is captured by value, as the callback outlives this method.
    order(backend::dailyAids[draw - 1].getChange(),
          [this, gift] { showGift(gift.picture, text(gift.textKey)); });
}

// Must be asked before every order: a second one would overwrite the callback of the first, and
// the wrong notice would appear.
bool BonusScreen::mayOrder() const {
    return requireOnline() && !ordering.isPending();
}

void BonusScreen::order(const backend::Balances& change, std::function<void()> onConfirmed) {
    // Stored before the request begins, so it is in place whenever the answer comes.
    onOrderConfirmed = std::move(onConfirmed);
    ordering.begin([change] { return BackEnd::getInstance().sendBonuses(change); });
}

// The callback runs only if end() returns true, but the labels are refreshed either way.
void BonusScreen::onSendBonuses() {
    if (ordering.end()) {
        onOrderConfirmed();
    }
    getSideBoard().updateLabels();
}

// The stored callback is left unused, and the next order replaces it.
void BonusScreen::onRequestFailed(backend::requests_enum) {
    ordering.fail();
}

// Removes the previous notice first, so two never overlap. With the fades, a notice of 2 seconds
// lasts 3 in all, then removes itself.
Layer& BonusScreen::startNotice(float seconds) {
    notice.remove();
    notice = addLayer(*this);
    notice->setOpacity(0);
    notice->runAction(sequence(fadeIn(0.5f), delay(seconds), fadeOut(0.5f), removeSelf()));
    return *notice;
}

void BonusScreen::flashNotice(const std::string& message) {
    // In a low window the cards reach down over the usual place.
    constexpr float clearance = 90;
    Vec2 position = window(0.5f, 0.3f);
    // Takes the last child as the lowest one and needs at least one, which every tab provides. If
    // its lower edge is at 500, the notice goes no higher than 410.
    position.y = std::min(position.y, tabLayer->getChildren().back()->getBoundingBox().y - clearance);
    addLabel(startNotice(2), message, {Font::Regular, 50, palette::cherry}, position);
}

void BonusScreen::showGift(const char* picture, const std::string& message) {
    Layer& layer = startNotice(2.5f);
    const Sprite* icon = addPicture(layer, picture, window(0.15f, 0.3f));
    addLabel(layer, message, {Font::Regular, 40, palette::cherry},
             {icon->getPosition() + icon->getSize().at(0.6f, 0), anchor::left});
}
