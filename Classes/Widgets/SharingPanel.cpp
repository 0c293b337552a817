/*
 * Builds two network buttons whose captions depend on whether an account is linked, and answers a
 * tap by closing the panel and then either sharing or logging in. The link is looked up once for
 * the caption and again at the tap, so the action follows the state at that moment. After starting
 * a login, share() does not send the message itself.
 */
#include "Widgets/SharingPanel.h"

#include "Core/Singleton.h"
#include "Widgets/SocialButton.h"

using namespace engine;
using backend::SocialNetwork;

namespace {

// An account counts as linked when its id is not empty. A network other than Facebook is looked up
// as Twitter.
bool isLinked(SocialNetwork network) {
    const Singleton& game = Singleton::getInstance();
    return !(network == SocialNetwork::Facebook ? game.getFBUserId() : game.getTwitterID()).empty();
}

} // namespace

// removing() is static and only stores the pointer here, so it can take `this` before the base is
// built.
SharingPanel::SharingPanel(const Wording& wording, std::string message)
    : PopupWindow("ch_win.png", removing(this)), message(std::move(message)) {
    addCloseButton();
    addLabel(*this, wording.share, {Font::BlackItalic, 80, palette::cream}, {at(0.15f, 0.8f), anchor::left});
    addRule("yellow_pixel.png", 0.7f, 0.7f, 4);
    addNetworkButton(SocialNetwork::Facebook, 0.6f, wording);
    addRule("yellow_pixel.png", 0.5f, 0.7f, 4);
    addNetworkButton(SocialNetwork::Twitter, 0.4f, wording);
    addLabel(*this, wording.promise, {Font::Regular, 40, palette::cream}, {at(0.15f, 0.25f), anchor::left});
}

void SharingPanel::addNetworkButton(SocialNetwork network, float y, const Wording& wording) {
    addButton(*this, network == SocialNetwork::Facebook ? "btn_facebook.png" : "btn_twitter.png", at(0.5f, y),
              [this, network] { share(network); });
    addLabel(*this, isLinked(network) ? wording.share : wording.logIn,
             {Font::Regular, wording.captionSize, palette::white}, at(0.5f, y));
}

void SharingPanel::share(SocialNetwork network) {
    Singleton& game = Singleton::getInstance();
    playClick();
    closePanel();
    if (!isLinked(network)) {
        game.friendsLoaded = false;
        logInTo(network);
    } else if (network == SocialNetwork::Facebook) {
        game.shareFacebook(message);
    } else {
        game.shareTwitter(message);
    }
}
