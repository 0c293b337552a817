#pragma once

#include <deque>

// Watches how many words the player finds within 45 seconds. The window runs on from one game into the next.
class WordTimes {
public:
    // The seconds that one found word took.
    void addGuessedWordsTime(float seconds);
    // The most that the window has held since the count was last discarded.
    int getGuessedWordsIn45Seconds() const { return best; }
    void discardGuessedWordsIn45Seconds() { best = 0; }

private:
    std::deque<float> times;
    int best = 0;
};
