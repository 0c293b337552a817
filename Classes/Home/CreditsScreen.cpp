/*
 * Builds the credits over a title band and a scrolling column, and swaps the background tune on
 * the way in and out. The constructor does all the building, and the close button is the one way
 * out that is set up here.
 */
#include "Home/CreditsScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Widgets/Layout.h"
#include "Widgets/TitleBar.h"
#include "controls/ScrollView.h"

using namespace engine;

std::unique_ptr<CreditsScreen> CreditsScreen::createScene() {
    return std::make_unique<CreditsScreen>();
}

CreditsScreen::CreditsScreen() {
    addBackground(*this);
    Singleton::getInstance().playBackgroundMusic(BackgroundMusic::Credits);
    initButtonsAndLabels();
}

void CreditsScreen::initButtonsAndLabels() {
    addTitleBand(*this);
    Button* close = addButton(*this, "add_btn.png", window(0.1f, 0.95f), [this] { closePressed(); });
    close->setScale(0.25f);
    // The picture of the add button, turned by 45 degrees, serves for closing.
    close->setRotation(45);
    addPicture(*this, "drubbie_portrait.png", window(0.5f, 0.8f))->setScale(0.5f);
    addLabel(*this, text("csTitle"), {Font::BlackItalic, 60, palette::aqua}, window(0.5f, 0.68f));

    const Size inner{windowWidth(), 2700};
    // The view shows 65 percent of the window's height, and the column of 2700 scrolls within it,
    // so longer texts need a higher column.
    Node& column = add<ScrollView>(Size{windowWidth(), 0.65f * windowHeight()}, inner.height)->getContent();
    // The four texts hang from one point, and each leaves blank the lines that the others fill.
    const Place top{inner.at(0.5f, 0.97f), anchor::top};
    addLabel(column, text("csRegularText"), {Font::Regular, 40, palette::purple}, top);
    addLabel(column, text("csBoldText"), {Font::Bold, 40, palette::purple}, top);
    addLabel(column, text("csBigBoldText"), {Font::Bold, 60, palette::purple}, top);
    addLabel(column, text("csMailTo"), {Font::Regular, 40, palette::cherry}, top);
}

void CreditsScreen::closePressed() {
    Singleton& game = Singleton::getInstance();
    game.hideAdMob(false);
    playClick();
    // A home screen without a splash leaves a running tune alone, so the credits' tune has to be
    // replaced here.
    game.playBackgroundMusic(BackgroundMusic::Home);
    SceneManager::getInstance().replaceToSettings(MoveDirection::Top);
}
