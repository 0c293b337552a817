#pragma once

#include "AWS/BackEnd/RoomInfo.h"
#include "controls/ScrollView.h"

// What a button of a room's row asks for. Playing covers an invite, a turn and a replay.
enum class RoomAction { Play, Cancel, Skip, Finish };

// The lobby's list of invites and current games. A button acts when the finger lifts, so that scrolling by a
// cross forfeits no match.
class RoomList : public engine::ListView {
public:
    using Callback = std::function<void(RoomAction, const backend::RoomInfo&)>;

    RoomList(const std::vector<backend::RoomInfo>& invites, const std::vector<backend::RoomInfo>& games,
             Callback onAction);

private:
    struct Offer;

    static const Offer* offerOf(const backend::RoomInfo& game);
    void addRoom(std::size_t index, const backend::RoomInfo& room, const Offer* offer);

    Callback onAction;
};
