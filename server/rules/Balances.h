#pragma once

#include "Wire/Balances.h"

namespace server {

using backend::Balances;

constexpr Balances startingBalances{.stones = 1000, .skips = 5, .hints = 5, .solves = 2};
// The game holds each balance in 32 bits and adds to it.
constexpr int maxBalance = 1'000'000'000;

} // namespace server
