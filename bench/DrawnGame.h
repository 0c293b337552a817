#pragma once

#include "Measures.h"
#include "bare/BareLoop.h"
#include "support/GameDriver.h"

namespace bench {

// The game under the driver, but at the cost that it has for a player: with the real word lists, a quiet log,
// the mixer playing and the frames drawn. It times each frame from its input to its last pixel, and leaves
// out all that the driver does between them.
class DrawnGame : public support::GameDriver {
public:
    struct Frame {
        double milliseconds = 0;
        bool changedPicture = false;
    };

    // The server must have the real word lists.
    explicit DrawnGame(support::TestServer& server, engine::Size frame = {windowWidth, windowHeight});

    // Those since the last call. Also forgets what the driver has noted, which is not the game's memory.
    std::vector<Frame> takeFrames();
    // For a long run that is not about time.
    void drawOnlyEvery(int frameCount) { drawingInterval = frameCount; }

private:
    void handle(engine::Engine& running, const engine::InputEvent& event) override;
    void makeFrame(engine::Engine& running) override;

    std::vector<Frame> frames;
    double inputMilliseconds = 0;
    std::size_t drawingInterval = 1;
};

// Gives what goes on beside the frame loop as much time as it would get in real time, if it needs it. This
// lets the rasteriser's threads fall asleep too, so a baseline must do the same between its frames.
void letOtherThreadsRun(Clock::time_point frameStart);

} // namespace bench
