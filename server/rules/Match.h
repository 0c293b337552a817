#pragma once

#include "Wire/Stakes.h"

#include <array>
#include <optional>

namespace server {

enum class Side { Sender, Receiver };

constexpr Side opposite(Side side) {
    return side == Side::Sender ? Side::Receiver : Side::Sender;
}

// What a player's row in the lobby offers.
enum class Offer { Nothing, Invite, PlayTurn, PlayAgain, Waiting, Skip, Finish };

// The numbers are the game's.
enum class RoundResult { Open = 0, Won = 1, Lost = 2 };

// The course of a three-round match, in the stage numbers that the game uses. Knows nothing of players or
// their balances.
struct Match {
    static constexpr int roundCount = 3;
    // Before it, the receiver has nothing to do with the room, and is not shown it.
    static constexpr int receiverInvited = 2;
    static constexpr int notPlayed = -1;

    using Charge = backend::Charge;

    // A turn that a player may start.
    struct Turn {
        int stage = 0;
        Charge charge = Charge::Nothing;
    };

    struct Round {
        int seed = 0;
        int senderScore = notPlayed;
        int receiverScore = notPlayed;
    };

    // The turn that is this side's to start, whether due or a replay.
    std::optional<Turn> openTurn(Side side) const;
    bool acceptsProposal(const Turn& turn, int proposedStage) const;
    void start(Side side, const Turn& turn);

    // Whether this side has started a turn that leads to the stage.
    bool acceptsUpload(Side side, int proposedStage) const;
    // Whether this side is playing a replay that it has paid for.
    bool isReplaying(Side side) const;
    // Ends the started turn, and decides the match after the last one.
    void upload(int score);
    void forfeit(Side loser);

    std::optional<Side> winner() const;
    bool hasReceiverStarted() const;
    // Whether both have played a turn, or the match is decided.
    bool hasEachPlayed() const;
    // The round that is being played, or was played last.
    int currentRound() const;
    int seed() const { return rounds[currentRound()].seed; }
    RoundResult result(int round, Side side) const;
    Offer offer(Side side) const;

    int stage = 1;
    std::optional<Side> playing; // Who has started a turn and not uploaded it.
    std::array<Round, roundCount> rounds;
};

} // namespace server
