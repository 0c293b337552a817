/*
 * Builds the menu under a single node, `board`, so that scaling this node folds the background,
 * buttons and cover together. The badges and the stone balance are copied from the Singleton by
 * updateLabels(), on request and through followBalances(). The column's places come from
 * rearrangeButtons(), which must run again when the connection changes. A tap goes through
 * pressed(), which either closes the menu or changes the scene.
 */
#include "Widgets/SideBoard.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "services/Log.h"

using namespace engine;

namespace {

// From the centre of one item to the centre of the next, in heights of an item.
constexpr float itemPitch = 1.25f;

CountBadge* addBadge(Button& button, float fontSize) {
    return addNode<CountBadge>(button, button.getSize().at(0.85f, 0.85f), 0,
                               Lettering{Font::BlackItalic, fontSize, palette::cream});
}

Sprite* addFullHeightPicture(Node& parent, const std::string& picture) {
    Sprite* sprite = addPicture(parent, picture, {{}, anchor::bottomLeft});
    sprite->stretchTo({sprite->getSize().width, windowHeight()});
    return sprite;
}

} // namespace

// Members are built in the order of their declaration: `board` first, because the others are its
// children, then the background, the buttons and the cover.
SideBoard::SideBoard(SideBoardMenu owner, bool signingIn)
    : owner(owner), signingIn(signingIn), board(add<Node>()),
      background(addFullHeightPicture(*board, "sidebar_bg.png")), menu(board->add<Menu>()),
      darkCover(addFullHeightPicture(*board, "sidebar_black.png")) {
    // The labels and badges must exist before followBalances() gets a call-back that writes to
    // them, and the column has no heights until rearrangeButtons() runs. The board starts locked
    // and folded.
    initButtonsAndLabels();
    // An upload may land while the menu is open.
    followBalances(*this, [this] { updateLabels(); });
    rearrangeButtons();
    unlockSideBoard(false);
    setSideBoardScale(0);
}

void SideBoard::initButtonsAndLabels() {
    const float x = getWidthSideBoard() / 2;
    stonePanel = menu->add<Sprite>("stones_btn.png");
    const Size panel = stonePanel->getSize();
    // Half a pitch from the top: an item 100 high has its centre 62.5 down, which leaves 12.5
    // above it and 25 between items.
    stonePanel->setPosition({x, windowHeight() - itemPitch / 2 * panel.height});
    // A point on the circle inscribed in a square picture, up and to the right: about 0.79 of the
    // width and 0.90 of the height.
    const Vec2 rim = polar(0.5f, 54);
    Sprite* plate = addPicture(*stonePanel, "sprMoney_Label.png", panel.at(0.5f + rim.x, 0.5f + rim.y));
    stoneLabel = addLabel(*plate, "", {Font::Regular, 25, palette::cream}, plate->getSize().centre());
    stoneLabel->setMaxWidth(0.85f * plate->getSize().width);

    const auto addEntry = [&](const std::string& picture, SideBoardMenu entry) {
        return addButton(*menu, picture, Vec2{x, 0}, [this, entry] { pressed(entry); });
    };
    Button* bonusButton = addEntry("bonus_passive_btn.png", SideBoardMenu::Bonus);
    challengeButton = addEntry("challenge.png", SideBoardMenu::Multiplayer);
    Button* achievementButton = addEntry("achievement_btn.png", SideBoardMenu::Achievements);
    Button* settingsButton = addEntry("settings_btn.png", SideBoardMenu::Settings);
    column = {bonusButton, challengeButton, achievementButton, settingsButton};
    Button* homeButton = addEntry("SBhome_btn.png", SideBoardMenu::Home);
    // Home is kept out of `column`, so it stays at the bottom whichever buttons are hidden.
    homeButton->setPosition({x, itemPitch / 2 * homeButton->getSize().height});

    multiplayerBadge = addBadge(*challengeButton, 35);
    achievementBadge = addBadge(*achievementButton, 40);
}

void SideBoard::setSideBoardScale(float fraction) {
    board->setScale(fraction, 1);
    // The cover fades as the board unfolds: a quarter open leaves it an opacity of 191.
    darkCover->setOpacity(static_cast<int>(255 - 255 * fraction));
}

void SideBoard::updateLabels() {
    const Singleton& game = Singleton::getInstance();
    achievementBadge->setCount(game.achievements.badgeAmount);
    multiplayerBadge->setCount(game.multiplayerBadgeAmount);
    const int stones = game.wallet.balances().stones;
    stoneLabel->setText(std::to_string(stones));
    logDebug("drubo7: stones amount updated to {}", stones);
}

void SideBoard::rearrangeButtons() {
    challengeButton->setVisible(Singleton::getInstance().connected() &&
                                (signingIn || backend::BackEnd::getInstance().isConnected()));
    // A hidden button takes no room. With items 100 high and the stones at 900, the achievements
    // button stands at 525, or at 650 without the challenge button.
    Vec2 position = stonePanel->getPosition();
    for (Button* button : column) {
        if (button->isVisible()) {
            position.y -= itemPitch * button->getSize().height;
            button->setPosition(position);
        }
    }
}

void SideBoard::pressed(SideBoardMenu entry) {
    playClick();
    if (entry == owner) {
        SceneManager::getInstance().goBackFromSideboard();
        return;
    }
    if (entry == SideBoardMenu::Achievements) {
        achievementBadge->setVisible(false);
        multiplayerBadge->setVisible(false);
    }
    goToScene(entry);
    // Bonus makes no request about the banner here. Achievements asks for it to be hidden, the
    // other screens for it to show.
    if (entry != SideBoardMenu::Bonus) {
        Singleton::getInstance().hideAdMob(entry == SideBoardMenu::Achievements);
    }
}

void SideBoard::goToScene(SideBoardMenu destination) {
    SceneManager& scenes = SceneManager::getInstance();
    constexpr auto from = MoveDirection::Right;
    switch (destination) {
    case SideBoardMenu::Bonus: scenes.replaceToBonus(from); break;
    case SideBoardMenu::Multiplayer: scenes.replaceToMultiplayer(from); break;
    case SideBoardMenu::Achievements: scenes.replaceToAchievements(from); break;
    case SideBoardMenu::Settings: scenes.replaceToSettings(from); break;
    case SideBoardMenu::Home: scenes.replaceToHome(from); break;
    }
}
