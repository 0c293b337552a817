/*
 * Answers questions about a turn by looking the stage number up in two lists, one for the player
 * who created the room and one for the other. A change to the numbering touches every list here,
 * since the same stage means different things to the two sides.
 */
#include "Match/MatchStage.h"

#include "Wire/Stakes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Stages = std::initializer_list<int>;

constexpr std::array lastStagesOfRounds{5, 10};

bool isAmong(const MatchStage& stage, Stages ofSender, Stages ofReceiver) {
    const Stages stages = stage.isSender ? ofSender : ofReceiver;
    return std::ranges::find(stages, stage.number) != stages.end();
}

int advancedAt(const MatchStage& stage, Stages ofSender, Stages ofReceiver) {
    return isAmong(stage, ofSender, ofReceiver) ? stage.number + 1 : stage.number;
}

} // namespace

int MatchStage::getNewStage(StartedFrom screen) const {
    if (screen == StartedFrom::BetweenRounds) {
        return advancedAt(*this, {2, 10}, {5, 7});
    }
    // These starts pass over the stage of a replay that the opponent did not make.
    if (isAmong(*this, {7}, {2})) {
        // A receiver at 2 goes to 4 and a sender at 7 goes to 9, passing over the replay stages 3
        // and 8.
        return number + 2;
    }
    return advancedAt(*this, {1, 2, 8, 10}, {3, 5, 7, 12});
}

int MatchStage::getNextStage() const {
    return advancedAt(*this, {1, 2, 9, 11}, {4, 6, 7, 13});
}

bool MatchStage::offersReplay() const {
    return isAmong(*this, {2, 3}, {7, 8});
}

bool MatchStage::isReplayUnderWay() const {
    return isAmong(*this, {3}, {8});
}

bool MatchStage::offersNextRound() const {
    return isAmong(*this, {10}, {5});
}

bool MatchStage::offersSharing() const {
    return isAmong(*this, {12, allPlayed}, {allPlayed}) || isDecided();
}

int MatchStage::chargeFor(int letters, bool isRechallenger) const {
    using backend::Charge;
    const Charge charge = offersReplay()                    ? Charge::Replay
                          : isAmong(*this, {first}, {2, 3}) ? Charge::Stake
                                                            : Charge::Nothing;
    return backend::priceOf(charge, letters, isRechallenger);
}

MatchStage::Mover MatchStage::nextMover() const {
    // Asked for both sides in turn. At stage 2 the receiver is due, so the receiver sees Player
    // and the sender sees Opponent; at 4 neither is.
    const auto isDue = [this](bool sender) { return isAmong({number, sender}, {7, 8, 10}, {2, 3, 5, 12}); };
    if (isDue(isSender)) {
        return Mover::Player;
    }
    return isDue(!isSender) ? Mover::Opponent : Mover::Nobody;
}

int MatchStage::round() const {
    // Stage 5 still belongs to round 1, 6 to 10 give round 2, and anything above 10 gives round 3.
    return 1 + static_cast<int>(
                   std::ranges::count_if(lastStagesOfRounds, [this](int last) { return number > last; }));
}
