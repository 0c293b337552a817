#pragma once

#include "Report.h"

namespace bench {

// Per cent of one core, and megabytes above the bare loop.
constexpr double restLimit = 3;
constexpr double extraMemoryLimit = 120;

// The frames of every screen against the bare loop's.
void measureFrames(Report& report);
// Building each screen, and loading the largest word list.
void measureLoading(Report& report);
// What the frame loop and the music cost on each screen while the picture stands still.
void measureRest(Report& report);
// The peak on a tour of all screens, and the growth over 200 games.
void measureMemory(Report& report);
// The program drubo7 against the bare loop as a program, both in a window under Xvfb.
void measureProgram(Report& report);
// What a client that sends the most that the server accepts earns per real minute, against the fastest honest
// player, over a real minute and over a simulated week.
void measureEarnings(Report& report);
// The bytes written and the main thread's time per upload while 1,000 and 10,000 waiting uploads drain.
void measureOutbox(Report& report);
// The server program with 100,000 players and a million games, against the same with 1,000 players.
void measureServer(Report& report);

} // namespace bench
