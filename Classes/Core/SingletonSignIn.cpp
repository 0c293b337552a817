#include "Core/Singleton.h"

#include "Core/Host.h"
#include "Core/SceneManager.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;
using backend::BackEnd;
using backend::requests_enum;

namespace {

int countDictionaries(const std::string& language) {
    int count = 0;
    for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
        std::error_code ignored;
        count += is_regular_file(BackEnd::getLocalDictionaryPath(language, letters), ignored) ? 1 : 0;
    }
    return count;
}

int countSystemDictionaries() {
    return countDictionaries(languageCode(convertLanguageToPrefix(services().systemLanguage())));
}

} // namespace

void Singleton::login() {
    logDebug("drubo7: singleton->login()");
    if (!isOnline()) {
        goOnOffline();
        return;
    }
    logDebug("drubo7: call Java_signIn()");
    host->loginGooglePlay();
}

void Singleton::continueLogin(bool signedIn, const std::string& playerName, const std::string& playerId,
                              const std::string& errorMessage) {
    // The id alone signs a player in, so it stays out of both logs.
    sendLog(fmt::format("Singleton::continueLogin(playerName: {}, playerId, errorMessage{}", playerName,
                        errorMessage));

    // The dictionary language is the player's own choice, so only another player's arrival resets it.
    if (const std::string last = getGameCenterPlayerName();
        !last.empty() && (!signedIn || last != playerName)) {
        useSystemLanguage();
    }
    if (!signedIn) {
        forgetAccount();
        if (!errorMessage.empty()) {
            SceneManager::getInstance().setLoggedGC(false, errorMessage);
        }
        whenServerIsFree([this] { loginAnonymously(); });
        return;
    }
    logDebug("drubo7: loginByGP with name {}", playerName);
    whenServerIsFree([=, this] { BackEnd::getInstance().loginByGP(playerName, playerId, getDeviceToken()); });
}

void Singleton::loginAnonymously() {
    if (const std::string name = getAnonymousPlayerName(); name.empty()) {
        logDebug("drubo7: createAnon");
        BackEnd::getInstance().createAnon(getDeviceToken(), "Android");
    } else {
        logDebug("drubo7: loginAsAnon with name {}", name);
        BackEnd::getInstance().loginAsAnon(name, getDeviceToken());
    }
}

void Singleton::replaceAnonymousAccount() {
    logWarning("drubo7: the server does not know the account {}", getAnonymousPlayerName());
    setAnonymousPlayerName("");
    // The server would not pay the new account for the stages of the old one.
    achievements.discardAllAchievements();
    loginAnonymously();
}

void Singleton::forgetAccount() {
    // The server restores the stages of a game-service account at its next sign-in. Those of the anonymous
    // account are never sent back, so the stored ones have to stay.
    if (!getGameCenterPlayerName().empty()) {
        achievements.discardAllAchievements();
    }
    // Rewards that wait go on waiting either way.
    achievements.countWaitingRewards();
    setGameCenterPlayerId(-1);
    setGameCenterPlayerName("");
    logoutFacebook();
    logoutTwitter();
}

void Singleton::goOnOffline() {
    forgetAccount();
    BackEnd::getInstance().logOut();
    BackEnd::getInstance().logOutSocial();
    // Perhaps nothing can be downloaded now, so the language with more dictionaries on the device wins.
    if (countSystemDictionaries() > countDictionaries(getLanguagesPrefix())) {
        useSystemLanguage();
    }
    goOnWithoutLogin();
}

void Singleton::goOnWithoutLogin() {
    SceneManager::getInstance().setLoggedGC(false, "");
    SceneManager::getInstance().loadDictionaries();
}

bool Singleton::hasDictionaryToPlayWith() const {
    return countDictionaries(getLanguagesPrefix()) + countSystemDictionaries() > 0;
}

void Singleton::onRequestFailed(requests_enum request) {
    switch (request) {
    case requests_enum::GetTmpToken: goOnOffline(); break;
    case requests_enum::LoginByGp:
    case requests_enum::LoginAsAnon:
    case requests_enum::CreateAnon: goOnWithoutLogin(); break;
    case requests_enum::MigrateUser:
    case requests_enum::DeleteAnon:
        // The player goes on with the new account, whose totals the sign-in gave, and the anonymous one stays
        // as it is.
        SceneManager::getInstance().loadDictionaries();
        break;
    default: break;
    }
}

void Singleton::setShowMergeAccountsPopup(bool show) {
    showMergeAccountsPopup = show;
    if (show) {
        SceneManager::getInstance().showMergeAccountsWindow();
    }
}
