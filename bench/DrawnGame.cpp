/*
 * Times the game's frames, with input handled between two frames counted towards the later one.
 * handle() adds up the input time, makeFrame() updates, draws and stores the sum, and takeFrames()
 * hands over the stored frames and starts afresh.
 */
#include "DrawnGame.h"

#include "bare/BareLoop.h"
#include "services/Log.h"

#include <unistd.h>

#include <thread>

namespace bench {
namespace {

bool isAnotherThreadRunning() {
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        const bool isOther = thread.path().filename() != std::to_string(gettid());
        // The state follows the thread's name in brackets, and R means running. A thread may end
        // between the listing and the reading, in which case the empty text counts as not running.
        if (isOther &&
            engine::readFile(thread.path() / "stat").value_or("").find(") R") != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

void letOtherThreadsRun(Clock::time_point frameStart) {
    while (millisecondsSince(frameStart) < 1000 * DrawnGame::frameSeconds && isAnotherThreadRunning()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

DrawnGame::DrawnGame(support::TestServer& server, engine::Size frame)
    : GameDriver({.frame = frame, .server = &server}) {
    engine::setLogVerbose(false);
    getAudio().loudspeaker = engine::makeAudio();
    letFramesGoOnWithoutPictures();
}

std::vector<DrawnGame::Frame> DrawnGame::takeFrames() {
    network.sent.clear();
    host.calls.clear();
    getAudio().effects.clear();
    return std::exchange(frames, {});
}

void DrawnGame::handle(engine::Engine& running, const engine::InputEvent& event) {
    inputMilliseconds += millisecondsOf([&] { running.handle(event); });
}

void DrawnGame::makeFrame(engine::Engine& running) {
    const Clock::time_point start = Clock::now();
    running.update(frameSeconds);
    // Counted from the last takeFrames(), so the first frame after it is drawn: at an interval of
    // 3, frames 0, 3 and 6.
    const bool draws = frames.size() % drawingInterval == 0;
    const bool changedPicture = draws && running.draw();
    if (changedPicture) {
        finishDrawing();
    }
    // Stored before the wait below, which must not count as the frame's own time.
    frames.push_back({std::exchange(inputMilliseconds, 0) + millisecondsSince(start), changedPicture});

    if (draws) {
        letOtherThreadsRun(start);
    }
}

} // namespace bench
