#pragma once

#include "Audio.h"
#include "Window.h"
#include "scene/Stage.h"
#include "services/Services.h"

#include <atomic>

namespace engine {

// What the engine runs.
class Application {
public:
    virtual ~Application() = default;

    // The window exists: choose the design resolution and put the first scene on the stage.
    virtual void launch() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

// Whatever is left empty is the real thing.
struct EngineSettings {
    ServiceSettings services;
    std::unique_ptr<Audio> audio;
    std::function<void(const std::string& title, const std::string& message)> showDialog;
};

// One running app: its window, services, sound and stage, and the frame loop that drives them on one thread.
// A host either calls run(), or makes the frames itself with makeFrame() or its three steps.
class Engine {
public:
    // The new engine becomes the current one.
    Engine(std::unique_ptr<Window> window, EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();
    void makeCurrent();

    // The application must outlive the frames.
    void launch(Application& application);
    // Makes frames in real time until end() is called or the window is closed.
    void run();
    // Safe in a signal handler.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // Handles the window's input, updates and draws.
    void makeFrame(float seconds);
    void handle(const InputEvent& event);
    // Lets time pass: posted tasks, HTTP replies, written files, the change of scene, actions and schedules.
    // In the background nothing does.
    void update(float seconds);
    // Returns false when nothing has changed, so that nothing was drawn.
    bool draw();
    Image capture();

    // Runs the task at the start of the next frame. Main thread only.
    void post(std::function<void()> task);

    // The window's size in pixels when it was opened.
    Size getFrameSize() const { return frameSize; }
    // The design height follows from the width and the frame's shape.
    void setDesignWidth(float width);
    // The window shows the whole design in its middle, as large as it fits, and plain bars beside or above
    // it.
    void setDesignSize(Size size) { designSize = size; }
    Size getDesignSize() const { return designSize; }
    // From design units to the pixels of the window as it is now.
    Transform getView() const;

    Window& getWindow() { return *window; }
    Audio& getAudio() { return *audio; }
    Stage& getStage() { return *theStage; }
    void showDialog(const std::string& title, const std::string& message);

private:
    DrawList makeDrawList();
    void setInBackground(bool value);

    // Nodes hold textures, which the services cache and the window has copies of: they end in that order.
    std::unique_ptr<Window> window;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Services> theServices;
    std::unique_ptr<Stage> theStage;

    std::function<void(const std::string&, const std::string&)> dialogStandIn;
    Application* application = nullptr;
    std::vector<std::function<void()>> tasks;
    Size frameSize;
    Size designSize;
    bool inBackground = false;
    std::atomic<bool> ended = false;
};

} // namespace engine
