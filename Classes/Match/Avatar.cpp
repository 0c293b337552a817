/*
 * Shows a default picture at once and puts the fetched one in its place when the HTTP reply
 * arrives. The address usually comes from findFriendAvatar, which looks through the friend lists
 * in Singleton; its empty result leaves the default standing.
 */
#include "Match/Avatar.h"

#include "Core/Singleton.h"
#include "Widgets/Layout.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto defaultPicture = "def_avatar.png";

} // namespace

Avatar::Avatar(float diameter, const std::string& address) : Node({diameter, diameter}) {
    setAnchor(anchor::centre);
    setCascadeOpacity(true);
    addPicture(*this, defaultPicture, getSize().centre(), getSize());
    if (address.empty()) {
        return;
    }
    // The reply can come after the node has gone, so the callback holds a Handle and tests it
    // before use. The address is captured by copy because the constructor's argument does not last
    // until then.
    services().http->send({.url = address}, [avatar = Handle(this), address](const HttpResponse& response) {
        if (!response.succeeded()) {
            logDebug("{}", response.status == 0 ? "No respond!" : "No succeed response");
        } else if (avatar) {
            avatar->onRequestAvatarCompleted(address, response.body);
        }
    });
}

void Avatar::onRequestAvatarCompleted(const std::string& address, std::string_view bytes) {
    // The default picture is a child as well and would otherwise stay beside the new sprite.
    removeAllChildren();
    auto* picture = addNode<ClippedSprite>(*this, getSize().centre(), defaultPicture, "clip_mask.png");
    if (!picture->setEncodedPicture(address, bytes)) {
        logDebug("ERROR setTexture: not a picture");
    }
    // Runs even when the bytes were no picture, so the sprite's default fills the node too.
    picture->stretchTo(getSize());
}

std::string findFriendAvatar(const std::string& name) {
    const Singleton& game = Singleton::getInstance();
    for (const auto* people : {&game.facebookFriends, &game.twitterFriends}) {
        if (const auto found = std::ranges::find(*people, name, &SocialFriend::name);
            found != people->end()) {
            logDebug("url = {}", found->avatarURL);
            logDebug("name[{}] = {}", found - people->begin(), name);
            return found->avatarURL;
        }
    }
    return {};
}
