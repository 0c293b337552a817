/*
 * Lays out the windows through which a player gets to an opponent and passes each press to a
 * callback from the caller. The three popups share one panel picture and one kind of head, and are
 * laid out in fractions of the popup. NotFoundNotice is laid out on the whole window instead,
 * around the same sad face that the friends screen shows through addNobodyNotice.
 */
#include "Match/LobbyPopups.h"

#include "Core/LanguageManager.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "controls/TextField.h"

using namespace engine;
using backend::SocialNetwork;

namespace {

constexpr auto panelPicture = "panel_GuessedWords.png";
constexpr int longestEmailAddress = 254;

void addText(PopupWindow& popup, const std::string& content, Font font, float size, float y) {
    // Anchored at the left, so lines of different lengths start at the same edge.
    addLabel(popup, content, {font, size, palette::cream}, {popup.at(0.1f, y), anchor::left});
}

void addSeparator(PopupWindow& popup, float y) {
    popup.addRule("background.png", y, 0.8f, 3);
}

void addHead(PopupWindow& popup, const std::string& title, float titleY, float separatorY) {
    popup.addCloseButton(0.93f);
    addText(popup, title, Font::BlackItalic, 75, titleY);
    addSeparator(popup, separatorY);
}

} // namespace

NewChallengePopup::NewChallengePopup(Callback onRapid, Callback onSocial, Callback onEmail, Callback onClose)
    : PopupWindow(panelPicture, std::move(onClose)) {
    // The options stand 0.2 apart, which leaves room for the explanation that addOption puts 0.08
    // below the middle of each.
    addHead(*this, text("msCreateGame"), 0.85f, 0.79f);
    addOption(text("msRapidGameBtn"), text("msRapidGameText"), 0.7f, std::move(onRapid));
    addOption(text("msSocialGameBtn"), text("msSocialGameText"), 0.5f, std::move(onSocial));
    addOption(text("msEmailGameBtn"), text("msEmailGameText"), 0.3f, std::move(onEmail));
}

void NewChallengePopup::addOption(const std::string& caption, const std::string& explanation, float y,
                                  Callback onTap) {
    auto* button =
        addNode<ButtonSpriteWithLabel>(*this, at(0.5f, y), "createGame_field.png", std::move(onTap));
    // Makes the field 0.8 of the popup's width whatever the size of its picture. With a popup 1000
    // wide and a picture 400 wide the factor is 0.8 * 1000 / 400 = 2, and the height grows by the
    // same factor.
    button->setScale(0.8f * getPopupRect().width / button->getSize().width);
    button->setButtonLabel(caption, {Font::Bold, 50, palette::cherry},
                           {button->getSize().at(0.1f, 0.5f), anchor::left});
    addText(*this, explanation, Font::Italic, 32, y - 0.08f);
}

SocialLoginPopup::SocialLoginPopup(const std::function<void(SocialNetwork)>& onLogin, Callback onClose)
    : PopupWindow(panelPicture, std::move(onClose)) {
    const auto addLogin = [&](SocialNetwork network, const char* pressed, const char* picture, float y) {
        auto* button =
            addNode<ButtonSpriteWithLabel>(*this, at(0.5f, y), pressed, picture, [=] { onLogin(network); });
        button->setButtonLabel(text("msLogin"), {Font::Bold, 45, palette::white},
                               button->getSize().at(0.55f, 0.5f));
    };
    addHead(*this, text("msConnect"), 0.85f, 0.76f);
    addText(*this, text("msLogin"), Font::Bold, 35, 0.72f);
    addLogin(SocialNetwork::Facebook, "btn_facebook_pressed.png", "btn_facebook.png", 0.62f);
    addSeparator(*this, 0.52f);
    addLogin(SocialNetwork::Twitter, "btn_twitter_pressed.png", "btn_twitter.png", 0.42f);
    addText(*this, text("msPromise"), Font::Italic, 30, 0.3f);
}

FindEmailPopup::FindEmailPopup(std::function<void(const std::string&)> onEdited, Callback onStart,
                               Callback onClose)
    : PopupWindow(panelPicture, std::move(onClose)) {
    addHead(*this, text("msCreateGame"), 0.82f, 0.76f);
    // The box is measured once the picture is in place, so the field can be centred on it. The
    // field is 60 narrower, which keeps the text off the picture's ends.
    const Rect box = addPicture(*this, "white_label.png", {at(0.5f, 0.6f), anchor::bottom})->getBoundingBox();
    const TextStyle style = Lettering{Font::Regular, 40, {0, 0, 0}}.aligned(Alignment::Left);
    addNode<TextField>(*this, box.centre(), Size{box.width - 60, box.height}, style, longestEmailAddress)
        ->setOnEditingEnded(std::move(onEdited));
    addText(*this, text("msEmailExplain"), Font::Bold, 30, 0.5f);

    auto* button =
        addNode<ButtonSpriteWithLabel>(*this, at(0.5f, 0.35f), "yellowBtn.png", std::move(onStart));
    button->setScale(2);
    button->setButtonLabel(text("msStartBtn"), {Font::Bold, 30, palette::cherry});
}

NotFoundNotice::NotFoundNotice(bool searchedByEmail, Button::Callback onBack) : Control(windowSize()) {
    addBackground(*this);
    // The same flag picks the message here and the caption below, so the two always speak of the
    // same kind of search.
    addNobodyNotice(*this, text(searchedByEmail ? "msNoEmailText" : "msNoUserText"));
    auto* button =
        addNode<ButtonSpriteWithLabel>(*this, window(0.5f, 0.4f), "longLabel.png", std::move(onBack));
    button->setButtonLabel(text(searchedByEmail ? "msNoEmailBtn" : "msNoUserBtn"),
                           {Font::Regular, 87.5f, palette::cream});
}

void addNobodyNotice(Node& parent, const std::string& message) {
    // The places are fractions of the window, not of the parent, so the parent should lie over the
    // whole window, as the friends layer and NotFoundNotice do.
    addPicture(parent, "badSmile.png", window(0.5f, 0.8f))->setScale(0.25f);
    addLabel(parent, message, {Font::Regular, 80, palette::cherry}, window(0.5f, 0.6f));
}
