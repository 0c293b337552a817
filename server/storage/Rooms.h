#pragma once

#include "rules/Match.h"
#include "storage/Database.h"

#include <ctime>
#include <vector>

namespace server {

// A match and the two players who play it.
struct Room {
    struct Seat {
        int playerId = 0;
        bool listsRoom = true;
        bool mayRechallenge = false;
    };

    Seat& seat(Side side) { return side == Side::Sender ? sender : receiver; }
    int playerAt(Side side) const { return side == Side::Sender ? sender.playerId : receiver.playerId; }
    Side sideOf(int playerId) const { return playerId == sender.playerId ? Side::Sender : Side::Receiver; }
    int opponentOf(int playerId) const { return playerAt(opposite(sideOf(playerId))); }

    int id = 0;
    Seat sender;
    Seat receiver;
    std::string language;
    int letters = 0;
    bool isRechallenge = false;
    bool isFriendly = false;
    int pot = 0;
    Match match;
};

// The rooms, running and finished.
class Rooms {
public:
    explicit Rooms(Database& database) : database(database) {}

    // Nothing when the player has no seat in it.
    std::optional<Room> find(int roomId, int playerId);
    // The newest first.
    std::vector<Room> listedBy(int playerId);
    // Of those, the ones that the player's lobby shows, read so that the others take no time: a receiver sees
    // none before the sender has played.
    std::vector<Room> shownTo(int playerId);

    // How long a room that nobody has started is kept.
    static constexpr std::time_t unstartedSeconds = 24 * 60 * 60;
    // Rooms that the player made and nobody has started.
    int unstartedBy(int playerId);
    // Nobody has paid anything into them, so they go once they are older than they are kept: all of the
    // player's, or a few of anyone's, so that they go faster than new ones come.
    void removeOldUnstartedOf(int playerId, std::time_t now);
    void removeSomeOldUnstarted(std::time_t now);

    // Whether the player has started a turn and not uploaded it.
    bool isPlaying(int playerId);

    // When the turn that is being played in the room was started.
    void markTurnStarted(int roomId, std::time_t now);
    std::time_t turnStartedAt(int roomId);

    // Returns the new id.
    int add(const Room& room, std::time_t now);
    void save(const Room& room);
    void remove(int roomId);
    // Uses up the player's re-challenge for a finished match of the two. False when none is left.
    bool claimRechallenge(int playerId, int rivalId);
    // Matches between the two stay with the first.
    void merge(int fromId, int intoId);

private:
    std::vector<Room> withIds(int playerId, Rows ids);

    Database& database;
};

} // namespace server
