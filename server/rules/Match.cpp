/*
 * Runs a match between two sides as a stage number that moves through the table of turns. A turn
 * goes from openTurn to start and, once acceptsUpload agrees, to upload, which scores it and
 * closes the match after the last one. The stage alone does not tell whether a turn is under way,
 * as some turns begin or end on the stage they are played at, so playing is read with it.
 */
#include "rules/Match.h"

#include <algorithm>

namespace server {
namespace {

using Charge = Match::Charge;

constexpr int receiverJoined = 4;
constexpr int allPlayed = 14;
constexpr int senderWon = 15;
constexpr int receiverWon = 16;

// One row of the table: who may play, from which stages, where the match stands during and after
// the turn, and what it costs.
struct TurnRule {
    Side side;
    int firstStage; // It can be started from this stage up to the last.
    int lastStage;
    int playingStage;
    int playedStage;
    Charge charge;
};

// A turn can be started until the opponent starts theirs, which also overtakes a replay under way.
constexpr std::array turnRules{
    TurnRule{Side::Sender, 1, 1, 1, 2, Charge::Stake},
    TurnRule{Side::Sender, 2, 3, 3, 3, Charge::Replay},
    TurnRule{Side::Receiver, 2, 3, 4, 5, Charge::Stake},
    TurnRule{Side::Receiver, 5, 5, 6, 7, Charge::Nothing},
    TurnRule{Side::Receiver, 7, 8, 8, 8, Charge::Replay},
    TurnRule{Side::Sender, 7, 8, 9, 10, Charge::Nothing},
    TurnRule{Side::Sender, 10, 10, 11, 12, Charge::Nothing},
    TurnRule{Side::Receiver, 12, 12, 13, allPlayed, Charge::Nothing},
};

// The stage at which each round's first turn is played, and whose it is.
constexpr std::array roundBeginnings{1, 6, 11};
constexpr std::array firstPlayers{Side::Sender, Side::Receiver, Side::Sender};

// The turn under way, or null when nobody is playing. Both fields are compared, because stage 3 is
// a replay being played as well as one finished.
const TurnRule* startedTurn(const Match& match) {
    for (const TurnRule& rule : turnRules) {
        if (rule.side == match.playing && rule.playingStage == match.stage) {
            return &rule;
        }
    }
    return nullptr;
}

} // namespace

// For one side the stage ranges do not overlap, so at most one rule fits.
std::optional<Match::Turn> Match::openTurn(Side side) const {
    for (const TurnRule& rule : turnRules) {
        // An abandoned replay may be paid for again. Any other turn has to be uploaded or skipped.
        if (rule.side == side && stage >= rule.firstStage && stage <= rule.lastStage &&
            (playing != side || rule.charge == Charge::Replay)) {
            return Turn{rule.playingStage, rule.charge};
        }
    }
    return std::nullopt;
}

bool Match::acceptsProposal(const Turn& turn, int proposedStage) const {
    // The game proposes 2 for the first turn of a room that it opened from the lobby.
    return proposedStage == turn.stage || (stage == 1 && proposedStage == 2);
}

// Takes a turn that openTurn gave. Overwriting playing is what ends the opponent's replay: its
// upload no longer finds a started turn.
void Match::start(Side side, const Turn& turn) {
    stage = turn.stage;
    playing = side;
}

bool Match::acceptsUpload(Side side, int proposedStage) const {
    const TurnRule* turn = startedTurn(*this);
    // A second upload of the same turn is refused, since the first one clears playing.
    return turn && turn->side == side && turn->playedStage == proposedStage;
}

bool Match::isReplaying(Side side) const {
    const TurnRule* turn = startedTurn(*this);
    return turn && turn->side == side && turn->charge == Charge::Replay;
}

// Call only when acceptsUpload has agreed, as startedTurn is used here without a null check. The
// round and the played stage are both read before stage and playing change.
void Match::upload(int score) {
    Round& round = rounds[currentRound()];
    int& best = playing == Side::Sender ? round.senderScore : round.receiverScore;
    // A replay can raise the score of a round but not lower it.
    best = std::max(best, score);
    stage = startedTurn(*this)->playedStage;
    playing.reset();
    // Stage 14 does not outlast this call: the match is decided at once. With three rounds the
    // sender needs two, and any lower number gives the match to the receiver.
    if (stage == allPlayed) {
        int senderRounds = 0;
        for (int index = 0; index < roundCount; ++index) {
            senderRounds += result(index, Side::Sender) == RoundResult::Won;
        }
        stage = senderRounds > roundCount / 2 ? senderWon : receiverWon;
    }
}

void Match::forfeit(Side loser) {
    stage = loser == Side::Sender ? receiverWon : senderWon;
    playing.reset();
}

std::optional<Side> Match::winner() const {
    if (stage < senderWon) {
        return std::nullopt;
    }
    return stage == senderWon ? Side::Sender : Side::Receiver;
}

bool Match::hasReceiverStarted() const {
    // A finished match counts too, since 15 and 16 lie above every stage of play.
    return stage >= receiverJoined;
}

bool Match::hasEachPlayed() const {
    return stage > receiverJoined;
}

// Looks from the last round back for one that has begun: stage 8 is below 11 but not below 6, so
// it belongs to round 1, counted from 0.
int Match::currentRound() const {
    int round = roundCount - 1;
    while (round > 0 && stage < roundBeginnings[round]) {
        --round;
    }
    return round;
}

RoundResult Match::result(int round, Side side) const {
    const int sender = rounds[round].senderScore;
    const int receiver = rounds[round].receiverScore;
    if (sender == notPlayed || receiver == notPlayed) {
        return RoundResult::Open;
    }
    const Side better = sender > receiver ? Side::Sender : Side::Receiver;
    // A tie goes to whoever played the round first, so a round that both have played always has a
    // winner.
    const Side roundWinner = sender == receiver ? firstPlayers[round] : better;
    return roundWinner == side ? RoundResult::Won : RoundResult::Lost;
}

Offer Match::offer(Side side) const {
    if (winner()) {
        return Offer::Finish;
    }
    // Asked before the general case, which would offer a plain turn. At stage 1 the receiver gets
    // nothing, and at 2 or 3 an invitation.
    if (side == Side::Receiver && !hasReceiverStarted()) {
        return openTurn(side) ? Offer::Invite : Offer::Nothing;
    }
    if (const std::optional<Turn> turn = openTurn(side)) {
        return turn->charge == Charge::Replay ? Offer::PlayAgain : Offer::PlayTurn;
    }
    // No turn is open to a side in the middle of one that is not a replay, so it can only upload
    // or skip it.
    return playing == side ? Offer::Skip : Offer::Waiting;
}

} // namespace server
