#pragma once

// Slides in a single game of that word length in the stored language. Returns false, and stays on the running
// screen, when the dictionary is missing or damaged.
bool startSingleGame(int letters);
