/*
 * Builds the lobby's list of invites and current games, one row to a room, and passes presses on
 * its buttons to the owner. The constructor lays out both groups once: invites share a fixed
 * offer, while offerOf picks the offer of a game by its flags. addRoom then binds the offer's
 * actions to a copy of the room, so that a press hands both to the owner's call-back, which
 * decides whether to run the action.
 */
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
    RoomAction action; // None for a mere notice.
    RoomAction cancel; // None for a row without a cross.
};

RoomList::RoomList(const std::vector<RoomInfo>& invites, const std::vector<RoomInfo>& games,
                   Callback onAction)
    : ListView({windowWidth(), 0.67f * windowHeight()}), onAction(std::move(onAction)) {
    // The null flag is not read, since invites skip offerOf. addRoom keeps no pointer to the
    // offer, so a local one will do.
    constexpr Offer invitation{nullptr, "btn_Waiting.png", "msAcceptBtn", pressedPlayInvite,
                               pressedCancelInvite};
    addRow<HeadingRow>(text("msInvites"), PlayerRow::height, 0.05f);
    for (std::size_t index = 0; index < invites.size(); ++index) {
        addRoom({invites[index], index}, &invitation);
    }
    addRow<HeadingRow>(text("msCurrentGames"), PlayerRow::height, 0.05f);
    // Counts from 0 again: an index tells a row's place within its own group, so an invite and a
    // game can share one.
    for (std::size_t index = 0; index < games.size(); ++index) {
        logDebug("Current stage = {}, isSender: {:d}", games[index].stage, games[index].isYour);
        addRoom({games[index], index}, offerOf(games[index]));
    }
    addRow<Node>(Size{windowWidth(), PlayerRow::height});
}

const RoomList::Offer* RoomList::offerOf(const RoomInfo& game) {
    // The first whose flag is set counts.
    static constexpr std::array offers{
        Offer{&RoomInfo::playTurn, "btn_Waiting.png", "msPlayTurnBtn", pressedPlayChallenge,
              pressedCancelChallenge},
        Offer{&RoomInfo::playAgain, "btn_Waiting.png", "msPlayAgainBtn", pressedPlayChallenge,
              pressedCancelChallenge},
        Offer{&RoomInfo::waiting, "btn_Waiting.png", "msWaitingBtn", nullptr, pressedCancelChallenge},
        Offer{&RoomInfo::skip, "btn_Skip1.png", "msSkipBtn", pressedSkipChallenge, nullptr},
        Offer{&RoomInfo::finish, "btn_Finish1.png", "msFinishBtn", pressedFinishChallenge, nullptr},
    };
    // With both `waiting` and `finish` set, the game shows as waiting. With no flag set the result
    // is null, and addRoom leaves the row without buttons.
    const auto found = std::ranges::find_if(offers, [&game](const Offer& offer) { return game.*offer.flag; });
    return found == offers.end() ? nullptr : &*found;
}

void RoomList::addRoom(const RoomRow& listed, const Offer* offer) {
    const RoomInfo& room = listed.room;
    const std::string details = room.language + textAround("msPlayerBtn", room.letters);
    auto* row = addRow<PlayerRow>(listed.index, PlayerRow::Content{room.name, details, Font::Bold, ""});
    if (!offer) {
        return;
    }
    // Copies the row into the call-back: `listed` refers to a temporary of the constructor, long
    // gone when the finger lifts.
    const auto doing = [&](RoomAction action) {
        return [this, action, listed] { onAction(action, listed); };
    };
    row->addAction(offer->picture, text(offer->captionKey), offer->cancel ? 0.7f : 0.8f,
                   offer->action ? doing(offer->action) : Button::Callback{});
    if (offer->cancel) {
        addButton(*row, "btn_X.png", row->at(0.92f, 0.5f), doing(offer->cancel));
    }
}
