#pragma once

#include "storage/Players.h"
#include "storage/Rooms.h"
#include "storage/Uploads.h"

namespace server {

// Moves one room on, and the stones with it: stakes into the pot, and the pot to the winner. Every change is
// saved.
class Referee {
public:
    // What this side pays into the pot. The house stakes what its opponent does, so that a match that is free
    // for one wins nobody stones.
    static int stakeOf(const Room& room, Side side);

    Referee(Database& database, Room& room)
        : players(database), rooms(database), uploads(database), room(room) {}

    // False, with nothing changed, when the turn is not this side's to start or cannot be paid for.
    bool start(Side side, int proposedStage);
    // Ends the started turn.
    void upload(int score);
    // Takes the room off this side's list. That calls a match off before the receiver has started, and
    // forfeits it afterwards.
    void cancel(Side side);
    // Plays whatever is due, if the receiver is the house player.
    void playHouseTurns();

private:
    int priceOf(Side side, Match::Charge charge) const;
    void payWinner();
    // Once both have played in a friend's room, or it is decided, it counts for each of the two.
    void countFriendMatch(bool hadEachPlayed);

    Players players;
    Rooms rooms;
    Uploads uploads;
    Room& room;
};

} // namespace server
