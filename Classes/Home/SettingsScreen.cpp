/*
 * Lets the player set the volumes, the language and the social accounts, and stores volumes and
 * language in the game's singleton. A change of language runs as a chain: the list opens over a
 * locked screen, the choice is stored, the loader fetches the dictionaries, and its outcome
 * unlocks the screen again. A login is polled for instead, until the shared dataLoaded flag comes
 * up. One label carries the notices of both.
 */
#include "Home/SettingsScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Widgets/LanguageList.h"
#include "Widgets/TitleBar.h"
#include "controls/Slider.h"
#include "services/Log.h"

using namespace engine;
using backend::BackEnd;
using backend::SocialNetwork;

namespace {

constexpr auto loginSchedule = "login";

// The cast drops the fraction, so without the hair a product of 28.9999 would show as 28 instead
// of 29.
int toPercent(float volume) {
    // A volume that a slider stored may lie a hair below its percentage.
    constexpr float hair = 0.001f;
    return static_cast<int>(volume * 100 + hair);
}

// One account of the two is enough, since the logout button drops both.
bool hasSocialAccount() {
    const Singleton& game = Singleton::getInstance();
    return !game.getFBUserId().empty() || !game.getTwitterName().empty();
}

} // namespace

std::unique_ptr<SettingsScreen> SettingsScreen::createScene() {
    return std::make_unique<SettingsScreen>();
}

SettingsScreen::SettingsScreen() {
    decodeAhead({"panel_GuessedWords.png"});
    addBackground(*this);
    initButtonsAndLabels();
    // The side menu is handed contentLayer, so initButtonsAndLabels must have made it by now.
    initSideMenu({.owner = SideBoardMenu::Settings, .content = {contentLayer}});
    loader = addAt<DictionaryLoader>(15, *this,
                                     [this](DictionaryLoader::Outcome outcome, const std::string& message) {
                                         onLanguageChangeEnded(outcome, message);
                                     });

    Singleton& game = Singleton::getInstance();
    game.logEvent("Enter the SettingsScreen");
    logDebug("login = {}", game.getGameCenterPlayerName());
    game.hideAdMob(false);
}

void SettingsScreen::initButtonsAndLabels() {
    Singleton& game = Singleton::getInstance();
    contentLayer = addLayer(*this, 1);
    addTitleBar(*contentLayer, text("ssTitle"));
    addVolumeSlider(text("ssAudio"), 0.8f, game.getMusicVolume(),
                    [&game](float volume) { game.setMusicVolume(volume); });
    addVolumeSlider(text("ssSFX"), 0.7f, game.getSoundsVolume(),
                    [&game](float volume) { game.setSoundsVolume(volume); });

    menu = contentLayer->add<Menu>();
    addOption(text("ssLanguageBtn"), 0.65f, [this] { pressedSetLanguage(); });
    addOption(text("ssRateBtn"), 0.55f, [this] { pressedRateApp(); });
    addOption(text("ssReplayTourBtn"), 0.45f, [this] { pressedReplayTour(); });
    addOption(text("ssCreditsBtn"), 0.35f, [this] { pressedCredits(); });

    const auto addSocialButton = [this](SocialNetwork network, float x) {
        return addNode<SocialButton>(*menu, window(x, 0.27f), network, text("ssLogin"), 0.6f,
                                     [this, network] { pressedConnect(network); });
    };
    facebookButton = addSocialButton(SocialNetwork::Facebook, 0.25f);
    twitterButton = addSocialButton(SocialNetwork::Twitter, 0.75f);
    logoutButton = addOption(text("ssLogout"), 0.2f, [this] { pressedLogout(); });
    logoutButton->setVisible(hasSocialAccount());

    // Stays empty and unplaced until showChangeNotice gives it a text and a height.
    noticeLabel = addLabel(*contentLayer, "", {Font::Bold, 50, palette::aqua}, Vec2{});
    noticeLabel->setMaxWidth(0.94f * windowWidth());
}

void SettingsScreen::addVolumeSlider(const std::string& caption, float y, float volume,
                                     std::function<void(float)> setVolume) {
    // Holds its own copy of the caption, because the slider's callback still needs it after
    // addVolumeSlider has returned.
    const auto describe = [caption](int percent) { return fmt::format("{}{}%", caption, percent); };
    Label* label = addLabel(*contentLayer, describe(toPercent(volume)), {Font::Regular, 50, palette::cherry},
                            window(0.35f, y + 0.05f));
    addPicture(*contentLayer, "slider_Back.png", {window(0.5f, y), {0.459f, 0.5f}});
    // The slider counts in whole percent and the game in fractions: at 35 the callback stores 0.35
    // and the label shows 35%.
    addNode<Slider>(*contentLayer, window(0.5f, y), "slider_Progress.png", "round.png", toPercent(volume),
                    [label, describe, setVolume = std::move(setVolume)](int percent) {
                        setVolume(static_cast<float>(percent) / 100);
                        label->setText(describe(percent));
                    });
}

// Gives the option a layer of its own and returns that, so button and caption can be hidden
// together, as is done with the logout option.
Node* SettingsScreen::addOption(const std::string& caption, float y, Button::Callback onTap) {
    Layer* option = addLayer(*menu);
    addButton(*option, "btn_Settings.png", window(0.5f, y), std::move(onTap))->setScale(1.4f);
    addLabel(*option, caption, {Font::Regular, 45, palette::cream}, window(0.5f, y));
    return option;
}

// Covers the options and the two login buttons; lockScreen adds the side menu. The sliders hang on
// contentLayer, not on the menu, and are not switched here.
void SettingsScreen::lockButtons(bool lock) {
    menu->setEnabled(!lock);
    facebookButton->setEnabled(!lock);
    twitterButton->setEnabled(!lock);
}

void SettingsScreen::pressedRateApp() {
    playClick();
    if (requireOnline()) {
        logDebug("pressed Rate the App");
        Singleton::getInstance().rateApplication();
    }
}

void SettingsScreen::pressedReplayTour() {
    playClick();
    Singleton::getInstance().hideAdMob(true);
    // The tutorial chooses its exit by this field: a value that is neither the challenge nor a
    // word length brings the player back to the settings.
    Singleton::getInstance().currentDictionary = Singleton::noDictionary;
    SceneManager::getInstance().replaceToTutorial();
}

void SettingsScreen::pressedCredits() {
    Singleton::getInstance().hideAdMob(true);
    playClick();
    SceneManager::getInstance().replaceToCredits(MoveDirection::Bottom);
}

void SettingsScreen::pressedSetLanguage() {
    playClick();
    // The lock outlasts this method. Either closeLanguagePanel lifts it, or, once a new language
    // is chosen, onLanguageChangeEnded does.
    lockScreen(true);
    languagePanel = addAt<LanguageList>(
        200, Singleton::getInstance().getLanguagesPrefix(),
        [this](const std::string& code) { setLanguage(code); }, [this] { closeLanguagePanel(); });
}

void SettingsScreen::closeLanguagePanel() {
    languagePanel.remove();
    lockScreen(false);
}

void SettingsScreen::setLanguage(const std::string& code) {
    playClick();
    Singleton& game = Singleton::getInstance();
    // Choosing the language already in use changes nothing: no download starts, and panel and lock
    // stay until the player closes the list.
    if (code == game.getLanguagesPrefix()) {
        return;
    }
    languagePanel.remove();
    noticeLabel->setText("");
    game.setLanguagesPrefix(convertLanguageToPrefix(code));
    // The screen is still locked here although the panel is gone, so no second change can be
    // started from the menu while the loader works.
    loader->start();
}

// A complete download needs no notice. The unlocking stands after the branches because each
// outcome must give the screen back, a failed one too.
void SettingsScreen::onLanguageChangeEnded(DictionaryLoader::Outcome outcome, const std::string& message) {
    if (outcome == DictionaryLoader::Outcome::Offline) {
        // The logout button stands at 0.2. The notice takes that place when the button is hidden
        // and goes below it, to 0.13, when it is shown.
        showChangeNotice(text("ssChangeOffline"), logoutButton->isVisible() ? 0.13f : 0.2f);
    } else if (outcome == DictionaryLoader::Outcome::Failed) {
        showChangeNotice(message + text("ssFailure"), 0.88f);
    }
    lockScreen(false);
}

void SettingsScreen::showChangeNotice(const std::string& notice, float y) {
    noticeLabel->setText(notice);
    noticeLabel->setPosition(window(0.5f, y));
}

void SettingsScreen::lockScreen(bool lock) {
    setSideMenuEnabled(!lock);
    lockButtons(lock);
}

void SettingsScreen::pressedConnect(SocialNetwork network) {
    playClick();
    // Must be cleared before the login starts, or a flag left over from earlier loading would end
    // the polling at its first call.
    Singleton::getInstance().dataLoaded = false;
    logInTo(network);
    schedule(loginSchedule, [this](float) { updateLoginTime(); });
}

// Runs repeatedly under the schedule's name and takes itself off once the data is there. The
// logout button is left to updateLogoutButton, which waits for the server's confirmation.
void SettingsScreen::updateLoginTime() {
    if (Singleton::getInstance().dataLoaded) {
        unschedule(loginSchedule);
        facebookButton->refresh();
        twitterButton->refresh();
    }
}

void SettingsScreen::updateLogoutButton() {
    // The player may have logged out again before the confirmation came.
    if (hasSocialAccount()) {
        logoutButton->setVisible(true);
        // The notice may stand in the button's place.
        noticeLabel->setText("");
    }
}

void SettingsScreen::onLinkRefused(SocialNetwork network) {
    facebookButton->refresh();
    twitterButton->refresh();
    // Asks again instead of hiding the button, since the player may still be linked to the other
    // network.
    logoutButton->setVisible(hasSocialAccount());
    showChangeNotice(textAround("ssLinkTaken", network == SocialNetwork::Facebook ? "Facebook" : "Twitter"),
                     logoutButton->isVisible() ? 0.15f : 0.2f);
}

// Ends both logins at once, so the button can be hidden without asking hasSocialAccount.
void SettingsScreen::pressedLogout() {
    playClick();
    BackEnd::getInstance().logOutSocial();
    Singleton::getInstance().logoutFacebook();
    Singleton::getInstance().logoutTwitter();
    logoutButton->setVisible(false);
    facebookButton->refresh();
    twitterButton->refresh();
}
