#pragma once

namespace backend {

// What the turns of a match cost, in stones, for words of 4 to 7 letters. The game takes the price before it
// asks to start a turn and the server when it starts one, both by these rules, so that the balance that the
// player sees is the one that the server keeps.

// What kind of price a turn has: a player's first turn of a match costs the stake, another try at a round
// the replay cost, and the other turns nothing.
enum class Charge { Nothing, Stake, Replay };

int stakeFor(int letters);
int replayCostFor(int letters);

// A re-challenge is the challenger's: after a finished match each of its two players may challenge the other
// once, and that match costs its challenger no stake. The one who is challenged pays as in any other match.
int priceOf(Charge charge, int letters, bool isRechallenger);

} // namespace backend
