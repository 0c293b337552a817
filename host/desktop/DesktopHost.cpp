/*
 * Carries out the phone services that the game asks for on a desktop machine: sign-in, friends,
 * sharing and protected values. Facebook and Twitter run through the same helpers, and a Network
 * record supplies what differs between them. An account read from social.json is copied into a
 * task for the engine, which hands it to the game through the entry points. The game-service
 * sign-in instead uses random ids that lastingId makes once and keeps in the secrets store.
 */
#include "desktop/DesktopHost.h"

#include "Core/EntryPoints.h"
#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Engine.h"
#include "desktop/DataFolder.h"
#include "desktop/SocialAccount.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <random>
#include <utility>

using namespace engine;
using backend::SocialProfile;

namespace desktop {
namespace {

// What differs between the two networks, so that logIn, fetchFriends and share are written once.
// It holds only pointers, so the posted tasks take a copy of it.
struct Network {
    const char* title;
    const char* member; // Of social.json.
    void (*giveProfile)(const SocialProfile&);
    void (*addFriend)(const std::string& id, const std::string& name, const std::string& photo);
};

void giveFacebookProfile(const SocialProfile& profile) {
    // The game asks for the friends at its next start only while it holds a token. Any text will do.
    cppSetFBToken("desktop");
    // The details come after the token, so the game already holds one when it handles them.
    cppGetDetailsFacebook(profile.id, profile.name, profile.email, profile.avatar);
}

// Has the shape of giveFacebookProfile, so that both fit the same pointer. This entry point takes
// no email, and the one in the profile goes unused.
void giveTwitterProfile(const SocialProfile& profile) {
    cppGetDetailsTwitter(profile.id, profile.name, profile.avatar);
}

// A name in the secrets store. The constructor looks for it to learn whether earlier ids are
// there, so renaming it would cut players off from the id that they have.
constexpr auto deviceIdKey = "DeviceId";
constexpr auto signedInNote = "SignedIn";

constexpr Network facebook{"Facebook", "facebook", giveFacebookProfile, cppAddFacebookFriend};
constexpr Network twitter{"Twitter", "twitter", giveTwitterProfile, cppAddTwitterFriend};

// In the game's popup, which draws every letter of the player's language.
void tell(std::string message) {
    // The task runs after tell has returned, so it holds its own copy of the message.
    Engine::current().post([=] { SceneManager::getInstance().showNotice(message); });
}

// Makes one call for each friend, in the order of the file. An account without friends makes none.
void giveFriends(const Network& network, const SocialAccount& account) {
    for (const SocialProfile& person : account.friends) {
        network.addFriend(person.id, person.name, person.avatar);
    }
}

void logIn(const Network& network, const std::filesystem::path& socialFile) {
    const auto found = readSocialAccount(socialFile, network.member);
    // The variant holds text only when there is no account, and that text is already a sentence
    // for the player.
    if (const auto* reason = std::get_if<std::string>(&found)) {
        tell(fmt::format("{}\n\n{}", network.title, *reason));
        return;
    }
    // Copies the network and the account, because found is gone by the time that the task runs.
    // The profile goes first, so the game knows the player before the friends arrive.
    Engine::current().post([network, account = std::get<SocialAccount>(found)] {
        network.giveProfile(account.profile);
        giveFriends(network, account);
    });
}

// The game asks by itself, as it starts, so a file that has gone since the login is worth no dialog.
void fetchFriends(const Network& network, const std::filesystem::path& socialFile) {
    const auto found = readSocialAccount(socialFile, network.member);
    if (const auto* account = std::get_if<SocialAccount>(&found)) {
        Engine::current().post([network, account = *account] { giveFriends(network, account); });
    }
}

// The popup repeats the message whether or not the clipboard took it, so the player can still read
// it when the copy failed.
void share(const Network& network, const std::string& message) {
    const bool copied = Engine::current().getWindow().setClipboard(message);
    tell(fmt::format("{}\n\n{}\n\n{}", network.title, text(copied ? "smOnClipboard" : "smNotOnClipboard"),
                     message));
}

std::string loginName() {
    // The lookup gives null for a user without an entry, and an entry may have an empty name. Both
    // end as "Player".
    const passwd* user = ::getpwuid(::getuid());
    return user && *user->pw_name ? user->pw_name : "Player";
}

} // namespace

// The settings lie in the data folder itself and not in a profile, so one name serves all servers.
// For a login name "ann", the first run stores "ann". A run that requests "Bob" stores "Bob", and
// the next one without a request gives "Bob" again.
std::string choosePlayer(const DataFolder& folder, const std::string& requested) {
    KeyValueStore remembered(folder.getPath() / "settings");
    const std::string name = requested.empty() ? remembered.getString("Player", loginName()) : requested;
    remembered.setString("Player", name);
    return name;
}

// The members are set in the order of their declaration, so secretsFile is ready before secrets
// opens it, and secrets before idsFound reads it. idsFound has to be settled here: getDeviceId
// makes an id when there is none, and a later look would find that new one.
DesktopHost::DesktopHost(const DataFolder& folder, std::optional<std::string> player)
    : player(std::move(player)), socialFile(folder.getPath() / "social.json"),
      secretsFile(folder.getProfile() / "protected"), secrets(secretsFile, KeyValueStore::Copies::Two),
      notes(folder.getProfile() / "host"), idsFound(!secrets.getString(deviceIdKey).empty()),
      analytics(folder.getPath() / "analytics.log") {}

std::string DesktopHost::getDeviceId() {
    return lastingId(deviceIdKey);
}

std::string DesktopHost::getApplicationVersion() {
    return DRUBO7_VERSION;
}

void DesktopHost::loginGooglePlay() {
    if (const char* loss = lossOfIds(); loss && !std::exchange(lossTold, true)) {
        tell(fmt::format("{}\n\n{}", text(loss), secretsFile.string()));
    }
    notes.setBool(signedInNote, true);
    // Each name has an id of its own, and so an account of its own, which no other machine can guess.
    const std::string id = player ? lastingId("GameServiceId/" + *player) : "";
    // An anonymous player has no name, and the game then gets false, empty texts and the reason.
    // The task copies the name and the id, and needs nothing of this host when it runs.
    Engine::current().post([name = player, id] {
        cppContinueLogin(name.has_value(), name.value_or(""), id, name ? "" : "playing anonymously");
    });
}

void DesktopHost::loginFacebook() {
    logIn(facebook, socialFile);
}

void DesktopHost::getFacebookFriends() {
    fetchFriends(facebook, socialFile);
}

void DesktopHost::shareFacebook(const std::string& message) {
    share(facebook, message);
}

void DesktopHost::loginTwitter() {
    logIn(twitter, socialFile);
}

void DesktopHost::getTwitterFriends() {
    fetchFriends(twitter, socialFile);
}

void DesktopHost::shareTwitter(const std::string& message) {
    share(twitter, message);
}

void DesktopHost::rateApplication() {
    tell(text("smNoStorePage"));
}

// These names share one store with the ids of lastingId. A value written under "DeviceId" would
// take the place of the device's id.
void DesktopHost::writeProtected(const std::string& name, const std::string& value) {
    secrets.setString(name, value);
}

const char* DesktopHost::lossOfIds() const {
    // Asked first, so a store that reports lost values is told as such whatever idsFound says.
    if (secrets.hasLostItsValues()) {
        return "smSignInFileLost";
    }
    return !idsFound && notes.getBool(signedInNote) ? "smSignInFilesGone" : nullptr;
}

// An empty value counts as missing, so an id that exists is never replaced here. A new one is four
// draws of eight hex digits, 32 in all. The zero padding keeps that length: a draw of 0x2f becomes
// "0000002f".
std::string DesktopHost::lastingId(const std::string& name) {
    if (readProtected(name).empty()) {
        // Not from the engine's numbers, which follow from a seed: whoever has this id is the player.
        std::random_device random;
        writeProtected(name, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    // Reads the store again, so a new id and an old one reach the caller by the same way.
    return readProtected(name);
}

} // namespace desktop
