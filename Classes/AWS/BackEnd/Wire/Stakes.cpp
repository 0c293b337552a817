/*
 * Looks up prices by word length, with 4 letters at index 0; at() throws for lengths outside 4 to
 * 7.
 */
#include "Wire/Stakes.h"

#include "Wire/Names.h"

#include <array>

namespace backend {
namespace {

constexpr std::array stakes{100, 200, 400, 800};
constexpr std::array replayCosts{20, 30, 50, 80};

} // namespace

int stakeFor(int letters) {
    return stakes.at(letters - minLetters);
}

int replayCostFor(int letters) {
    return replayCosts.at(letters - minLetters);
}

int priceOf(Charge charge, int letters, bool isRechallenger) {
    switch (charge) {
    // Only the stake is waived for a re-challenger, who still pays for replays.
    case Charge::Stake: return isRechallenger ? 0 : stakeFor(letters);
    case Charge::Replay: return replayCostFor(letters);
    case Charge::Nothing: break;
    }
    return 0;
}

} // namespace backend
