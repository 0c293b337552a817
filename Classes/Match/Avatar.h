#pragma once

#include "scene/Node.h"

// A player's round picture, anchored at its centre. It shows the default one until, and unless, the picture
// at the address has arrived. An empty address fetches nothing.
class Avatar : public engine::Node {
public:
    Avatar(float diameter, const std::string& address);

private:
    void onRequestAvatarCompleted(const std::string& address, std::string_view bytes);
};

// The picture's address of the first Facebook friend, or else Twitter friend, with exactly this name. Empty
// when there is none.
std::string findFriendAvatar(const std::string& name);
