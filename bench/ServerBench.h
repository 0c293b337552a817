#pragma once

#include "Report.h"

namespace bench {

// The server program with 100,000 players and a million games, against the same with 1,000 players.
void measureServer(Report& report);

} // namespace bench
