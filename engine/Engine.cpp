/*
 * Drives the app frame by frame: makeFrame() empties the window's event queue, lets time pass and
 * draws the stage through a fresh Canvas. Input arrives in window pixels and goes through the
 * inverse of getView(), the transform that drawing uses, so a touch lands on what is shown there.
 * launch() has to come before the first frame, because a change to or from the background calls
 * the application. In the background events are still read, but updating and drawing stop.
 */
#include "Engine.h"

#include "services/Log.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A little under a sixtieth of a second, so that on a display of that rate the display sets the pace.
constexpr std::chrono::microseconds shortestFrame{16'000};
// A stall, such as an open dialog, is not made up for.
constexpr float longestFrameSeconds = 0.25f;
constexpr float unitsPerWheelNotch = 150;

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(std::unique_ptr<Window> opened, EngineSettings settings)
    : window(std::move(opened)), audio(settings.audio ? std::move(settings.audio) : makeAudio()),
      theServices(std::make_unique<Services>(std::move(settings.services))),
      theStage(std::make_unique<Stage>()), dialogStandIn(std::move(settings.showDialog)),
      frameSize(window->getPixelSize()), designSize(frameSize) {
    makeCurrent();
}

Engine::~Engine() {
    // Destructors of tasks and nodes can still reach this engine and its services, so it becomes
    // current first and the services go after the stage.
    makeCurrent();
    tasks.clear();
    theStage.reset();
    theServices.reset();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine);
    return *currentEngine;
}

void Engine::makeCurrent() {
    currentEngine = this;
    theServices->makeCurrent();
}

Stage& stage() {
    return Engine::current().getStage();
}

void Engine::launch(Application& launched) {
    application = &launched;
    application->launch();
    // Only the stage is updated, so tasks posted during launch() wait for the first frame.
    theStage->update(0);
}

void Engine::run() {
    // This frame counts as no time and the clock starts after it, so slow loading does not make
    // animations jump.
    makeFrame(0);
    logDebug("the first frame is showing");
    for (auto previous = Clock::now(); !ended;) {
        const auto now = Clock::now();
        makeFrame(std::chrono::duration<float>(now - previous).count());
        previous = now;
        // Counted from the start of the frame: after 5 ms of work it sleeps about 11 ms, after 20
        // ms not at all.
        std::this_thread::sleep_until(now + shortestFrame);
    }
}

void Engine::makeFrame(float seconds) {
    while (const auto event = window->pollEvent()) {
        handle(*event);
    }
    // A stall of three seconds passes as 0.25 s.
    update(std::min(seconds, longestFrameSeconds));
    if (!inBackground) {
        draw();
    }
}

void Engine::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    TouchDispatcher& touches = theStage->getTouchDispatcher();
    const Vec2 location = getView().inverse().value_or(Transform{}).apply(event.position);
    switch (event.kind) {
    case Kind::Down: touches.touchBegan(location); break;
    case Kind::Move: touches.touchMoved(location); break;
    case Kind::Up: touches.touchEnded(location); break;
    case Kind::Wheel: touches.scroll(location, event.notches * unitsPerWheelNotch); break;
    case Kind::Text: touches.typeText(event.text); break;
    case Kind::Key: touches.pressKey(event.key); break;
    case Kind::Minimised: setInBackground(true); break;
    case Kind::Restored: setInBackground(false); break;
    case Kind::Closed: end(); break;
    }
    // Asked after each event, since a touch or a key may have given or taken the keyboard.
    window->setTextInput(touches.wantsText());
}

void Engine::setInBackground(bool value) {
    // A repeated event stops here, so the application hears of each change once.
    if (std::exchange(inBackground, value) == value) {
        return;
    }
    audio->setPaused(inBackground);
    if (inBackground) {
        theStage->getTouchDispatcher().interruptTouch();
        application->didEnterBackground();
    } else {
        application->willEnterForeground();
    }
}

void Engine::update(float seconds) {
    if (inBackground) {
        return;
    }
    // The list is moved out before it runs. A task that posts another adds to the new list, which
    // waits for the next frame and does not disturb this loop.
    for (const auto& task : std::exchange(tasks, {})) {
        task();
    }
    theServices->runDueTasks();
    theServices->http->deliverResponses();
    theServices->disk.deliverResults();
    // Last, so that what the tasks and replies have changed already counts in this frame.
    theStage->update(seconds);
}

bool Engine::draw() {
    return window->show(makeDrawList());
}

Image Engine::capture() {
    // Labels become sharp only when they see the same scale twice.
    makeDrawList();
    return window->capture(makeDrawList());
}

DrawList Engine::makeDrawList() {
    Canvas canvas(getView(), designSize);
    theStage->draw(canvas);
    return canvas.takeDrawList();
}

void Engine::post(std::function<void()> task) {
    tasks.push_back(std::move(task));
}

void Engine::setDesignWidth(float width) {
    setDesignSize({width, width * frameSize.height / frameSize.width});
}

Transform Engine::getView() const {
    const Size pixels = window->getPixelSize();
    const float scale = std::min(pixels.width / designSize.width, pixels.height / designSize.height);
    const Vec2 margin = pixels.centre() - designSize.centre() * scale;
    // The minus sign turns y up into y down. A 720 by 1280 design in a 1080 by 2400 window gets
    // scale 1.5 and margins 0 and 240, so its bottom is at pixel row 2160 and its top at 240.
    // Whole margins keep the design's edges on pixel borders.
    return {scale, 0, 0, -scale, std::round(margin.x), pixels.height - std::round(margin.y)};
}

void Engine::showDialog(const std::string& title, const std::string& message) {
    if (dialogStandIn) {
        dialogStandIn(title, message);
    } else {
        window->showDialog(title, message);
    }
}

} // namespace engine
