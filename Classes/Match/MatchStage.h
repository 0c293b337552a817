#pragma once

// A step of a three-round match, as one of its two players sees it. The server decides the stage: the game
// only proposes the next one. A number that the game does not know stays as it is and offers nothing.
struct MatchStage {
    static constexpr int first = 1;
    static constexpr int allPlayed = 14;
    static constexpr int senderWon = 15;
    static constexpr int receiverWon = 16;
    static constexpr int noMatch = 17;

    enum class Mover { Nobody, Player, Opponent };
    enum class StartedFrom { SetUp, BetweenRounds };

    // The stage to propose when a turn is started, which depends on the screen that starts it.
    int getNewStage(StartedFrom screen) const;
    // The stage to propose when a turn has been played or skipped.
    int getNextStage() const;

    // The player has played a round that the opponent has not begun, and may pay for another try.
    bool offersReplay() const;
    // The player's turn under way is such a try.
    bool isReplayUnderWay() const;
    // The player has ended one round and also opens the next.
    bool offersNextRound() const;
    // The player has no turn left.
    bool offersSharing() const;
    // What starting a turn here costs in stones.
    int chargeFor(int letters, bool isRechallenger = false) const;

    // Who is to start the next turn. Nobody while one is under way.
    Mover nextMover() const;
    // From 1 to 3.
    int round() const;
    bool isOver() const { return number > allPlayed; }
    bool isDecided() const { return number == senderWon || number == receiverWon; }
    bool isWon() const { return number == (isSender ? senderWon : receiverWon); }

    int number = noMatch;
    bool isSender = false; // The player created the room.
};

// How a round has ended for the player. Any other result is an open round.
constexpr int roundWon = 1;
constexpr int roundLost = 2;
