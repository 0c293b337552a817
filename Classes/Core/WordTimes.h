#pragma once

#include <deque>

namespace engine {
class KeyValueStore;
}

// Watches how many words the player finds within 45 seconds. The window runs on from one game into the next,
// also in a later run, as the server's records do.
class WordTimes {
public:
    // Takes up the window that the store kept.
    explicit WordTimes(engine::KeyValueStore& store);

    // The seconds that one found word took.
    void addGuessedWordsTime(float seconds);
    // The most that the window has held since the count was last discarded.
    int getGuessedWordsIn45Seconds() const { return best; }
    // At the end of a game, which is when the store keeps the window.
    void discardGuessedWordsIn45Seconds();

private:
    engine::KeyValueStore& store;
    std::deque<float> times;
    int best = 0;
};
