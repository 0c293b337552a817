/*
 * Shows one network's stored account on its login button. The constructor picks the pictures by
 * network and ends with refresh(), which reads the shared Singleton again and sets caption and
 * enabled state together. The button doesn't watch the account, so a login or logout shows only
 * after another refresh().
 */
#include "Widgets/SocialButton.h"

#include "Core/Singleton.h"

using namespace engine;
using backend::SocialNetwork;

namespace {

std::string pictureFor(SocialNetwork network, const std::string& ending) {
    return (network == SocialNetwork::Facebook ? "Facebook" : "Twitter") + ending;
}

} // namespace

void logInTo(SocialNetwork network) {
    if (network == SocialNetwork::Facebook) {
        Singleton::getInstance().loginFacebook();
    } else {
        Singleton::getInstance().loginTwitter();
    }
}

SocialButton::SocialButton(SocialNetwork network, std::string prompt, float captionX, Callback onTap)
    : ButtonSpriteWithLabel(pictureFor(network, "_pressed.png"), pictureFor(network, ".png"),
                            std::move(onTap)),
      network(network), prompt(std::move(prompt)),
      caption(setButtonLabel("", {Font::Regular, 30, palette::white}, getSize().at(captionX, 0.5f))) {
    // A long name keeps clear of the network's emblem.
    caption->setMaxWidth(0.62f * getSize().width);
    refresh();
}

void SocialButton::refresh() {
    const Singleton& game = Singleton::getInstance();
    const std::string name =
        network == SocialNetwork::Facebook ? game.getFBUserName() : game.getTwitterName();
    caption->setText(name.empty() ? prompt : name);
    // An empty name counts as no account: the prompt shows and the button takes taps.
    setEnabled(name.empty());
}
