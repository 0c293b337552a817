/*
 * Shows the tutorial as pages laid side by side on one layer, which a swipe shifts by one window
 * width while the dots follow. The field currentScreen holds the visible page, counted from 1, and
 * has to change together with the layer and the dots. The start button leaves at any page, and the
 * singleton's currentDictionary decides where to.
 */
#include "Home/TutorialScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Home/PageDots.h"
#include "Home/SingleGame.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/PopupWindow.h"
#include "Wire/Names.h"
#include "services/Services.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace {

constexpr int pageCount = 5;
constexpr int aidsPage = 5;
constexpr float pictureScale = 0.8f;

constexpr std::array aidIcons{"btn_skip.png", "btn_hint.png", "btn_solve.png", "btn_reset.png"};

// The gaps that the last page's text leaves for the icons: across in fractions of the window's width, and
// down in fractions of the text's height.
struct IconGaps {
    std::array<float, aidIcons.size()> x;
    // These heights hold for the languages below that give just their x values; the last case
    // brings its own.
    std::array<float, aidIcons.size()> y{0.42f, 0.58f, 0.74f, 0.9f};
};

IconGaps iconGapsFor(const std::string& language) {
    if (language == "fr") {
        return isTablet() ? IconGaps{{0.235f, 0.12f, 0.12f, 0.16f}}
                          : IconGaps{{0.255f, 0.125f, 0.125f, 0.17f}};
    }
    if (language == "it") {
        return {{0.14f, 0.07f, 0.07f, 0.07f}};
    }
    if (language == "ru") {
        const float x = isTablet() ? 0.225f : 0.245f;
        return {{x, x, x, x}};
    }
    return {{0.145f, 0.145f, 0.145f, 0.145f}, {0.3f, 0.5f, 0.7f, 0.9f}};
}

void addAidIcons(Node& page, const Rect& textBox) {
    // Goes by the system's language, not by the stored language of the words.
    const IconGaps gaps = iconGapsFor(services().systemLanguage());
    for (std::size_t i = 0; i < aidIcons.size(); ++i) {
        // Heights count down from the top of the text: 0.3 puts an icon 30% of the text's height
        // below its upper edge.
        const Vec2 position{gaps.x[i] * windowWidth(), textBox.top() - gaps.y[i] * textBox.height};
        addPicture(page, aidIcons[i], position)->setScale(0.2f);
    }
}

} // namespace

std::unique_ptr<TutorialScreen> TutorialScreen::createScene() {
    return std::make_unique<TutorialScreen>();
}

TutorialScreen::TutorialScreen() {
    addBackground(*this, "aqua_pixel.png");
    // Must come before the pages, which are added to the contentLayer made there.
    initButtonsAndLabels();
    initTouchListeners();
    for (int page = 1; page <= pageCount; ++page) {
        addPage(page);
    }
    Singleton::getInstance().logEvent("Enter the TutorialScreen");
    Singleton::getInstance().hideAdMob(true);
}

void TutorialScreen::initButtonsAndLabels() {
    contentLayer = add<Layer>();
    addTextButton(*this, text("tsGetStartedBtn"), {Font::BlackItalic, 60, palette::purple},
                  window(0.5f, 0.12f), [this] { pressedGetStarted(); });
    pageDots = add<PageDots>(pageCount);
}

void TutorialScreen::initTouchListeners() {
    add<SwipeTracker>(SwipeTracker::Callbacks{.ended = [this](Direction flick) { swipeGesture(flick); }});
}

void TutorialScreen::addPage(int page) {
    auto* sheet = contentLayer->add<Layer>();
    // Page 1 fills the window and page 3 waits two window widths to the right.
    sheet->setPosition(window(static_cast<float>(page - 1), 0));
    addPicture(*sheet, fmt::format("TutorialScreen{}.png", page), window(0.5f, 0.5f))->setScale(pictureScale);
    const Label* label =
        addLabel(*sheet, text(fmt::format("tsText{}", page)), {Font::Regular, 45, palette::purple},
                 {window(0.05f, page == aidsPage ? 0.985f : 0.97f), anchor::topLeft});
    if (page == aidsPage) {
        // The icons are placed by the label's box, so the label has to have its text and position
        // first.
        addAidIcons(*sheet, label->getBoundingBox());
    }
}

void TutorialScreen::swipeGesture(Direction direction) {
    // Direction::None gets -1 here too, which is why it is sorted out below with the steps past
    // either end.
    const int step = direction == Direction::Leftward ? 1 : -1;
    const int page = currentScreen + step;
    if (direction == Direction::None || page < 1 || page > pageCount) {
        return;
    }
    // The layer moves against the page count: from page 2 to 3 the step is 1 and the layer goes
    // one width to the left.
    contentLayer->runAction(moveBy(0.5f, window(static_cast<float>(-step), 0)));
    // Needs the old page as the shrinking one, so currentScreen may change only afterwards.
    pageDots->animateRows(page, currentScreen);
    currentScreen = page;
}

void TutorialScreen::pressedGetStarted() {
    Singleton& game = Singleton::getInstance();
    // Takes back the hiding done in the constructor, whichever exit follows.
    game.hideAdMob(false);
    const int letters = game.currentDictionary;
    // The challenge is tested first, then values that are no word length, so startSingleGame
    // receives nothing but a valid length. If it returns false this screen is still running and
    // can show the popup.
    if (letters == Singleton::challengeDictionary) {
        SceneManager::getInstance().replaceToMultiplayer();
    } else if (!backend::isWordLength(letters)) {
        SceneManager::getInstance().replaceToSettings(MoveDirection::Right);
    } else if (!startSingleGame(letters)) {
        showNoDictionary();
    }
}

// Closing the popup returns to the tutorial, and its button goes to the home screen. The handle is
// filled last, but the closing callback reads it only when it is called.
void TutorialScreen::showNoDictionary() {
    auto* popup = add<PopupWindow>("panel_GuessedWords.png", [this] { noticePopup.remove(); });
    addLabel(*popup, text("hsNoDictionary"), {Font::BlackItalic, 60, palette::cream}, popup->at(0.5f, 0.6f));
    // The game was the tutorial's only way out.
    addNode<ButtonSpriteWithLabel>(*popup, popup->at(0.5f, 0.15f), "yellowBtn.png", [] {
        SceneManager::getInstance().replaceToHome();
    })->setButtonLabel(text("tsHomeBtn"), {Font::BlackItalic, 60, palette::cherry});
    noticePopup = popup;
}
