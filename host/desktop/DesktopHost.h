#pragma once

#include "Core/Host.h"
#include "desktop/Journal.h"
#include "services/KeyValueStore.h"

#include <filesystem>
#include <optional>

namespace desktop {

class DataFolder;

// The name that was asked for, which is then remembered. Otherwise the remembered one, or the login name.
std::string choosePlayer(const DataFolder& folder, const std::string& requested);

// Stands in for a phone's services with files in the data folder, the clipboard and the game's popups.
// Nothing that it is given leaves the machine. Its answers come in the next frame.
class DesktopHost : public Host {
public:
    // Without a player the game-service sign-in fails, and the game uses its anonymous account.
    DesktopHost(const DataFolder& folder, std::optional<std::string> player);

    std::string getDeviceId();

    bool isConnected() override { return true; }
    std::string getApplicationVersion() override;

    void sendLog(const std::string& line) override { analytics.add("log", line); }
    void logEvent(const std::string& name) override { analytics.add("event", name); }
    void logStartAction(const std::string& name) override { analytics.add("start", name); }
    void logEndAction(const std::string& name) override { analytics.add("end", name); }

    // When the ids that sign the player in have been lost, damaged or gone after a sign-in with them, it
    // tells so first: the sign-in that follows is that of another account.
    void loginGooglePlay() override;

    // There is no session to end: the game forgets the account, and the file stays as the player wrote it.
    void loginFacebook() override;
    void logoutFacebook() override {}
    void getFacebookFriends() override;
    void shareFacebook(const std::string& message) override;

    void loginTwitter() override;
    void logoutTwitter() override {}
    void getTwitterFriends() override;
    void shareTwitter(const std::string& message) override;

    void rateApplication() override;
    // There is no banner.
    void hideAdMob() override {}

    std::string readProtected(const std::string& name) override { return secrets.getString(name); }
    void writeProtected(const std::string& name, const std::string& value) override;

private:
    // The key of the text that tells how the ids were lost, or nothing.
    const char* lossOfIds() const;
    // Random, and made on first use.
    std::string lastingId(const std::string& name);

    std::optional<std::string> player;
    std::filesystem::path socialFile;
    std::filesystem::path secretsFile;
    engine::KeyValueStore secrets;
    // Beside the ids and no secret: that they have signed the player in, which their files cannot tell once
    // both are gone.
    engine::KeyValueStore notes;
    bool idsFound = false;
    bool lossTold = false;
    Journal analytics;
};

} // namespace desktop
