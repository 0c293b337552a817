/*
 * Moves a room's match on and settles its stones. Starting a turn takes its price, and stakes
 * gather in the pot until payWinner hands it over or cancel gives it back. The house plays through
 * the same start and upload as a person. These methods change the room in memory and save it as
 * their last step, unless it is removed; payWinner and countFriendMatch leave the saving to them.
 */
#include "actions/Referee.h"

#include "Wire/Scoring.h"

namespace server {
namespace {

using Charge = Match::Charge;

// A beginner's round: three to eight words.
int houseScore(const Room& room) {
    constexpr int fewestWords = 3;
    constexpr int spread = 6;
    // The score follows from the round's seed: seed 10 gives 3 + 10 % 6 = 7 words.
    return static_cast<int>(backend::mostEarned(room.letters, 1).points) *
           (fewestWords + room.match.seed() % spread);
}

} // namespace

bool Referee::start(Side side, int proposedStage) {
    const std::optional<Match::Turn> turn = room.match.openTurn(side);
    if (!turn || !room.match.acceptsProposal(*turn, proposedStage)) {
        return false;
    }
    const int playerId = room.playerAt(side);
    const int price = priceOf(side, turn->charge);
    // The house is always good for its stake.
    if (playerId != housePlayerId && players.find(playerId).value().balances.stones < price) {
        return false;
    }
    players.changeBalances(playerId, {.stones = -price});
    // The opponent's replay can no longer count. Its cost goes back once it is uploaded.
    if (const Side other = opposite(side); room.match.isReplaying(other)) {
        uploads.oweReplay(room.id, room.playerAt(other), priceOf(other, Charge::Replay));
    }
    // Only stakes go into the pot; the price of a replay is not there to be won.
    if (turn->charge == Charge::Stake) {
        room.pot += price;
        players.countMatch(playerId, {.rechallenges = room.isRechallenge && side == Side::Sender});
    }
    room.match.start(side, *turn);
    rooms.save(room);
    return true;
}

void Referee::upload(int score) {
    // Read before the upload, as countFriendMatch counts only when this round makes the
    // difference.
    const bool hadEachPlayed = room.match.hasEachPlayed();
    room.match.upload(score);
    if (room.match.winner()) {
        payWinner();
    }
    countFriendMatch(hadEachPlayed);
    rooms.save(room);
}

void Referee::cancel(Side side) {
    // Only the sender can have staked so far, so the whole pot goes back there.
    if (!room.match.hasReceiverStarted()) {
        players.changeBalances(room.sender.playerId, {.stones = room.pot});
        rooms.remove(room.id);
        return;
    }
    // A decided match has been paid already, so closing it only takes it off this side's list.
    if (!room.match.winner()) {
        const bool hadEachPlayed = room.match.hasEachPlayed();
        room.match.forfeit(side);
        payWinner();
        countFriendMatch(hadEachPlayed);
    }
    room.seat(side).listsRoom = false;
    rooms.save(room);
}

void Referee::playHouseTurns() {
    if (room.receiver.playerId != housePlayerId) {
        return;
    }
    // The turn is looked up again after each upload, and a replay ends the loop, so the house
    // never buys one.
    for (auto turn = room.match.openTurn(Side::Receiver); turn && turn->charge != Charge::Replay;
         turn = room.match.openTurn(Side::Receiver)) {
        start(Side::Receiver, turn->stage);
        upload(houseScore(room));
    }
}

int Referee::stakeOf(const Room& room, Side side) {
    if (room.playerAt(side) == housePlayerId) {
        // The house matches its opponent's stake, a re-challenger's price included. This ends only
        // because at most one side is the house.
        return stakeOf(room, opposite(side));
    }
    return backend::priceOf(Charge::Stake, room.letters, room.isRechallenge && side == Side::Sender);
}

int Referee::priceOf(Side side, Charge charge) const {
    return charge == Charge::Stake ? stakeOf(room, side) : backend::priceOf(charge, room.letters, false);
}

void Referee::countFriendMatch(bool hadEachPlayed) {
    // A room that is called off before both have played is no match with a friend.
    if (!room.isFriendly || hadEachPlayed || !room.match.hasEachPlayed()) {
        return;
    }
    for (const int playerId : {room.sender.playerId, room.receiver.playerId}) {
        if (playerId != housePlayerId) {
            players.countMatch(playerId, {.friendMatches = 1});
        }
    }
}

void Referee::payWinner() {
    const int winnerId = room.playerAt(room.match.winner().value());
    if (winnerId != housePlayerId) {
        players.changeBalances(winnerId, {.stones = room.pot});
        players.countMatch(winnerId, {.wins = 1});
    }
    room.pot = 0;
    room.sender.mayRechallenge = true;
    room.receiver.mayRechallenge = true;
}

} // namespace server
