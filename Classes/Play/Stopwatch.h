#pragma once

#include "scene/Label.h"
#include "scene/Sprite.h"

// The countdown of one game: a bar that empties, with the seconds left written on it. It runs from the moment
// that it is on stage, warns once shortly before the end, and reports the end once.
class Stopwatch : public engine::Node {
public:
    Stopwatch(int letters, std::function<void()> onTimeUp);

    void startTimer() { setPaused(false); }
    // It stands still at the time left now, with whatever has been added since the last frame.
    void stopTimer();
    // May be negative. While the countdown is stopped, it shows only when it runs again.
    void addTime(float seconds) { timeLeft += seconds; }
    // The seconds that the countdown has run.
    float getGameDuration() const { return elapsed; }

private:
    void updateTime(float seconds);
    void showTime();

    std::function<void()> onTimeUp;
    float startingTime;
    float timeLeft;
    float elapsed = 0;
    bool warned = false;
    engine::ProgressBar* progressBar;
    engine::Label* timeLabel;
};
