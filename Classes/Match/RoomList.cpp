#include "Match/RoomList.h"

#include "Core/LanguageManager.h"
#include "Match/PlayerRow.h"
#include "services/Log.h"

#include <algorithm>
#include <array>

using namespace engine;
using backend::RoomInfo;

struct RoomList::Offer {
    bool RoomInfo::*flag;
    const char* picture;
    const char* captionKey;
    std::optional<RoomAction> action;
    bool cancellable;
};

RoomList::RoomList(const std::vector<RoomInfo>& invites, const std::vector<RoomInfo>& games,
                   Callback onAction)
    : ListView({windowWidth(), 0.67f * windowHeight()}), onAction(std::move(onAction)) {
    constexpr Offer invitation{nullptr, "btn_Waiting.png", "msAcceptBtn", RoomAction::Play, true};
    addRow<HeadingRow>(text("msInvites"), PlayerRow::height, 0.05f);
    for (std::size_t index = 0; index < invites.size(); ++index) {
        addRoom(index, invites[index], &invitation);
    }
    addRow<HeadingRow>(text("msCurrentGames"), PlayerRow::height, 0.05f);
    for (std::size_t index = 0; index < games.size(); ++index) {
        logDebug("Current stage = {}, isSender: {:d}", games[index].stage, games[index].isYour);
        addRoom(index, games[index], offerOf(games[index]));
    }
    addRow<Node>(Size{windowWidth(), PlayerRow::height});
}

const RoomList::Offer* RoomList::offerOf(const RoomInfo& game) {
    // The first whose flag is set counts.
    static constexpr std::array offers{
        Offer{&RoomInfo::playTurn, "btn_Waiting.png", "msPlayTurnBtn", RoomAction::Play, true},
        Offer{&RoomInfo::playAgain, "btn_Waiting.png", "msPlayAgainBtn", RoomAction::Play, true},
        Offer{&RoomInfo::waiting, "btn_Waiting.png", "msWaitingBtn", std::nullopt, true},
        Offer{&RoomInfo::skip, "btn_Skip1.png", "msSkipBtn", RoomAction::Skip, false},
        Offer{&RoomInfo::finish, "btn_Finish1.png", "msFinishBtn", RoomAction::Finish, false},
    };
    const auto found = std::ranges::find_if(offers, [&game](const Offer& offer) { return game.*offer.flag; });
    return found == offers.end() ? nullptr : &*found;
}

void RoomList::addRoom(std::size_t index, const RoomInfo& room, const Offer* offer) {
    const std::string details =
        room.language + text("msPlayerBtn_1") + std::to_string(room.letters) + text("msPlayerBtn_2");
    auto* row = addRow<PlayerRow>(index, PlayerRow::Content{room.name, details, Font::Bold, ""});
    if (!offer) {
        return;
    }
    const auto doing = [&](RoomAction action) { return [this, action, room] { onAction(action, room); }; };
    row->addAction(offer->picture, text(offer->captionKey), offer->cancellable ? 0.7f : 0.8f,
                   offer->action ? doing(*offer->action) : Button::Callback{});
    if (offer->cancellable) {
        addButton(*row, "btn_X.png", row->at(0.92f, 0.5f), doing(RoomAction::Cancel));
    }
}
