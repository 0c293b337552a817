#pragma once

#include "Match/RoomActions.h"
#include "controls/ScrollView.h"

// The lobby's list of invites and current games. A button acts when the finger lifts, so that scrolling by a
// cross forfeits no match.
class RoomList : public engine::ListView {
public:
    using Callback = std::function<void(RoomAction, const RoomRow&)>;

    RoomList(const std::vector<backend::RoomInfo>& invites, const std::vector<backend::RoomInfo>& games,
             Callback onAction);

private:
    struct Offer;

    static const Offer* offerOf(const backend::RoomInfo& game);
    void addRoom(const RoomRow& listed, const Offer* offer);

    Callback onAction;
};
