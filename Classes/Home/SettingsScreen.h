#pragma once

#include "Widgets/DictionaryLoader.h"
#include "Widgets/SideMenuScreen.h"
#include "Widgets/SocialButton.h"

// The volumes, the language of the words and the social accounts, and the way to the store's rating page, the
// tutorial and the credits. A change of language keeps the player here until its dictionaries have arrived
// or failed to.
class SettingsScreen : public SideMenuScreen {
public:
    static std::unique_ptr<SettingsScreen> createScene();
    SettingsScreen();

    void lockButtons(bool lock) override;
    void onRequestFailed(backend::requests_enum request) override { loader->onRequestFailed(request); }
    // A dictionary download has ended.
    void onFinish(bool ok, const std::string& message) { loader->onFinish(ok, message); }
    // The server has confirmed a link to a social account.
    void updateLogoutButton();
    // The server has kept the account's id for another player.
    void onLinkRefused(backend::SocialNetwork network);

private:
    void initButtonsAndLabels();
    void addVolumeSlider(const std::string& caption, float y, float volume,
                         std::function<void(float volume)> setVolume);
    engine::Node* addOption(const std::string& caption, float y, engine::Button::Callback onTap);

    void pressedRateApp();
    void pressedReplayTour();
    void pressedCredits();

    void pressedSetLanguage();
    void closeLanguagePanel();
    void setLanguage(const std::string& code);
    void onLanguageChangeEnded(DictionaryLoader::Outcome outcome, const std::string& message);
    void showChangeNotice(const std::string& notice, float y);
    void lockScreen(bool lock);

    void pressedConnect(backend::SocialNetwork network);
    void updateLoginTime();
    void pressedLogout();

    engine::Layer* contentLayer = nullptr;
    engine::Menu* menu = nullptr;
    SocialButton* facebookButton = nullptr;
    SocialButton* twitterButton = nullptr;
    engine::Node* logoutButton = nullptr;
    engine::Label* noticeLabel = nullptr;
    DictionaryLoader* loader = nullptr;
    engine::Handle<engine::Node> languagePanel;
};
