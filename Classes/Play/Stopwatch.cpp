/*
 * Takes each tick's seconds off the time left, redraws bar and label, and calls back once the time
 * is used up. Pausing the node halts the ticks.
 */
#include "Play/Stopwatch.h"

#include "Core/Singleton.h"
#include "Widgets/Layout.h"
#include "Wire/Scoring.h"

using namespace engine;

namespace {

constexpr float warningSeconds = 5;
constexpr auto clockSchedule = "clock";

} // namespace

// timeLeft copies startingTime, which is declared before it and so is already set.
Stopwatch::Stopwatch(int letters, std::function<void()> onTimeUp)
    : onTimeUp(std::move(onTimeUp)), startingTime(static_cast<float>(backend::startingSeconds(letters))),
      timeLeft(startingTime) {
    progressBar = addNode<ProgressBar>(*this, {{}, anchor::bottomLeft}, "timer.png");
    setSize(progressBar->getSize());
    timeLabel = addLabel(*this, "", {Font::BlackItalic, 50, palette::purple}, getSize().centre());
    showTime();
    schedule(clockSchedule, [this](float seconds) { updateTime(seconds); });
}

void Stopwatch::stopTimer() {
    showTime();
    setPaused(true);
}

void Stopwatch::updateTime(float seconds) {
    elapsed += seconds;
    timeLeft -= seconds;
    showTime();
    if (timeLeft <= 0) {
        // Without this, later ticks would report the end again.
        unschedule(clockSchedule);
        timeLabel->setVisible(false);
        onTimeUp();
    }
    // The flag stays set when added time lifts the countdown above the limit again.
    if (timeLeft < warningSeconds && !warned) {
        warned = true;
        Singleton::getInstance().playSound(SoundTypes::Giggle);
    }
}

void Stopwatch::showTime() {
    progressBar->setPercentage(100 * timeLeft / startingTime);
    // Rounds to the nearest second: 4.6 is shown as 5.
    timeLabel->setText(std::to_string(static_cast<int>(timeLeft + 0.5f)) + "'");
}
