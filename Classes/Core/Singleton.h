#pragma once

#include "AWS/BackEnd/BackEnd.h"
#include "Core/Achievements.h"
#include "Core/Languages.h"
#include "Core/MatchState.h"
#include "Core/Sounds.h"
#include "Core/WaitingRequests.h"
#include "Core/Wallet.h"
#include "Core/WordTimes.h"
#include "scene/Node.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

class Host;
class Stopwatch;

// The shape of the window: up to 0.61 as wide as high, up to 0.7, or wider.
enum class devices { TallPhone, Phone3x5, Tablet };

// Someone whom the player knows on Facebook or Twitter.
struct SocialFriend {
    std::string id; // Decimal digits, or empty.
    std::string name;
    std::string avatarURL;

    bool operator==(const SocialFriend&) const = default;
};

// Everything that outlasts a screen. Its public members last as long as the app runs; its accessors read and
// write what is stored between runs. It also plays the sounds, leads the sign-in, and is the screens' only
// way to the host.
class Singleton : public backend::GameState {
public:
    static constexpr int noDictionary = -1;
    // The tutorial was opened by the challenge button, and leads to the lobby.
    static constexpr int challengeDictionary = 0;

    static Singleton& getInstance();
    Singleton();
    void setHost(Host& installed) { host = &installed; }

    devices device = devices::TallPhone;
    Wallet wallet;
    MatchState match;
    Achievements achievements;
    WordTimes wordTimes;
    int multiplayerBadgeAmount = 0;
    // The word length of the current single game, or one of the two constants above.
    int currentDictionary = noDictionary;
    // The running game's countdown, which the play screen creates and owns.
    engine::Handle<Stopwatch> timer;
    // The offer to merge the anonymous account into the new one of this nick waits to be shown.
    bool showMergeAccountsPopup = false;
    std::string mergedAccountsNick;
    // The host has delivered the player's profile, or a friend. Whoever waits for that clears the flag first.
    bool dataLoaded = false;
    bool friendsLoaded = false;
    std::vector<SocialFriend> facebookFriends;
    std::vector<SocialFriend> twitterFriends;
    bool pushReceived = false;
    // The app has come to the foreground offline before, so the next time is worth a popup.
    bool relaunch = false;

    // Sound.
    void preloadSounds() const;
    void playSound(SoundTypes sound) const;
    void playBackgroundMusic(BackgroundMusic music);
    void stopMusic();
    bool isBackgroundMusicPlayed() const { return musicPlaying; }
    float getMusicVolume() const;
    void setMusicVolume(float volume);
    float getSoundsVolume() const;
    void setSoundsVolume(float volume);

    // The first run lasts until a play or challenge button is pressed.
    void firstInit();
    bool isFirstInit() const;
    void setSubsequentInit();

    // The dictionary language.
    std::string getLanguagesPrefix() const;
    void setLanguagesPrefix(Prefixes language);
    // On the device, in that language or in the system's, which a start without the server falls back on.
    bool hasDictionaryToPlayWith() const;

    // The accounts. An id of -1 or an empty text means none.
    int getGameCenterPlayerId() const;
    void setGameCenterPlayerId(int userId) override;
    std::string getGameCenterPlayerName() const override;
    void setGameCenterPlayerName(const std::string& name) override;
    std::string getAnonymousPlayerName() const override;
    void setAnonymousPlayerName(const std::string& name) override;
    bool isMergeAccountsPopupShowed() const override;
    void setMergeAccountsPopupShowed(bool showed);
    std::string getDeviceToken() const;
    void saveDeviceToken(const std::string& token);

    // What happens once a day, in UTC, or once a week.
    std::string getRandomWord() const;
    void setRandomWord(const std::string& word) override;
    std::string getRandomWordDefinition() const;
    void setRandomWordDefinition(const std::string& definition) override;
    bool isRandomWordShowedToday() const;
    void setRandomWordShowedToday() override;
    // Whether today's bonus has been taken.
    bool isDaylyBonus() const;
    void setDaylyBonus() override;
    // Whether the sign-in reminder is due.
    bool isTimeShowNotLoggedPopup() const;
    void setTimeShowNotLoggedPopup();

    // Facebook.
    void loginFacebook();
    void logoutFacebook() override;
    void loadFacebookFriends();
    void shareFacebook(const std::string& message);
    std::string getFBUserId() const;
    std::string getFBUserName() const;
    std::string getFBToken() const;
    void setFBToken(const std::string& token);
    // Stores the profile and links it to the player's account on the server.
    void loadFBDataToAWS(const backend::SocialProfile& profile);
    void addFacebookFriend(const SocialFriend& person);

    // Twitter.
    void loginTwitter();
    void logoutTwitter() override;
    void loadTwitterFriends();
    void shareTwitter(const std::string& message);
    std::string getTwitterID() const;
    std::string getTwitterName() const;
    void loadTwitterDataToAWS(const backend::SocialProfile& profile);
    void addTwitterFriend(const SocialFriend& person);

    // Logs out of the network whose account the server would not link, unless another account is stored by
    // now, so that the player can try another.
    void forgetRefusedAccount(backend::SocialNetwork network, std::uint64_t id);

    // The host's other services.
    // Whether the device has a network.
    bool connected() const;
    bool hasNetwork() const override { return connected(); }
    // Whether it has one and the server has been reached.
    bool isOnline() const;
    std::string getApplicationVersion() const;
    void sendLog(const std::string& line) override;
    void logEvent(const std::string& name);
    void logStartAction(const std::string& name);
    void logEndAction(const std::string& name);
    void rateApplication();
    // The banner is never shown: any change of the request hides it.
    void hideAdMob(bool hide);

    // The sign-in. However it goes, it ends in SceneManager::loadDictionaries() or in the merge offer.
    void login() override;
    void continueLogin(bool signedIn, const std::string& playerName, const std::string& playerId,
                       const std::string& errorMessage);
    // Lets the player in all the same when the request was a step of the sign-in.
    void onRequestFailed(backend::requests_enum request);

    // The app's life.
    void appWillEnterBackground();
    void appWillEnterForeground();
    void closeApplication();

private:
    void setServerTotals(int playerId, const backend::Balances& totals) override {
        wallet.setServerTotals(playerId, totals);
    }
    void setMergedAccountsNick(const std::string& nick) override { mergedAccountsNick = nick; }
    void setShowMergeAccountsPopup(bool show) override;
    void discardAllAchievements() override { achievements.discardAllAchievements(); }

    void replaceAnonymousAccount() override;

    // Runs the task at once, or else in the first frame in which the server client is free. Unlike a screen's
    // requests, it waits on through any change of screen.
    void whenServerIsFree(std::function<void()> task);
    void sendWaitingRequests();
    void useSystemLanguage();
    void forgetAccount();
    void goOnWithoutLogin();
    void goOnOffline();
    void loginAnonymously();

    Host* host = nullptr;
    bool musicPlaying = false;
    WaitingRequests waitingRequests;
    bool sendingPosted = false;
    bool adHidden = false;
    std::optional<std::time_t> savedTime; // When the app left a game for the background.
};
