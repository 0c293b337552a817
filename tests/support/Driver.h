#pragma once

#include "Engine.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

#include <ctime>

namespace support {

// The folder with the built assets.
std::filesystem::path assetFolder();

// Notes what would have been heard, and still requires the files to exist.
struct RecordingAudio : engine::Audio {
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setPaused(bool) override {}

    std::vector<std::string> effects;
    std::string music;
    float musicVolume = 1;
    float effectsVolume = 1;
    // If there is one, it plays the effects and the music too.
    std::unique_ptr<engine::Audio> loudspeaker;
};

struct DriverSettings {
    std::filesystem::path dataFolder;
    engine::Size frame{540, 960};
    std::string language = "en";
    std::uint64_t seed = 7;
    std::time_t startTime = 1'750'000'000; // 15 June 2025.
    // "dummy" draws in software and starts fast; "offscreen" draws with OpenGL. DRUBO7_TEST_VIDEO overrides
    // it.
    std::string videoDriver = "dummy";
    std::filesystem::path assets = assetFolder();
    // Lets a test put something between the app and the real HTTP client.
    std::function<std::unique_ptr<engine::HttpClient>(std::unique_ptr<engine::HttpClient>)> wrapHttp;
};

// Something on the screen, named as a player would: by its text or by its picture.
struct Target {
    Target(std::string text) : name(std::move(text)) {}
    Target(const char* text) : name(text) {}

    // A name that ends in ".png" is a picture's; any other must be a label's whole text.
    std::string name;
};

// Runs an engine as a player's hands and eyes would, without a display and faster than real time. Its clock
// moves only with its frames, and each frame first waits for the HTTP replies that are due and for the files
// that are being written, so a run repeats exactly.
//
// An error in the log, such as a missing asset, fails the test unless it is taken with takeErrors(). Several
// drivers can exist at once: every call makes its own engine the current one.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit Driver(DriverSettings settings);
    virtual ~Driver();

    engine::Engine& getEngine();

    // Time.
    void step();
    void wait(float seconds);
    // Returns false when the condition has not come true in that much of the app's time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 20);
    [[nodiscard]] bool waitFor(const Target& target, float seconds = 20);
    template <typename Scene>
    [[nodiscard]] bool waitForScene(float seconds = 20) {
        return waitUntil([this] { return running<Scene>() && !engine::stage().isChangingScene(); }, seconds);
    }
    long long getFrameCount() const { return frameCount; }
    // Moves the wall clock alone.
    void advanceClock(std::time_t seconds);

    // Hands. Points are window coordinates. Each call ends with a frame.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release();
    void tapAt(engine::Vec2 point);
    // Taps the middle of the topmost match, or of the match with this index in find(). Fails the test without
    // one.
    void tap(const Target& target, std::optional<std::size_t> index = {});
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.5f);
    void turnWheel(engine::Vec2 point, float notches);
    void type(const std::string& text);
    void pressKey(engine::EditKey key);
    void minimise();
    void restore();

    // Eyes. A node is showing when neither it nor an ancestor is hidden, and it is not transparent, scaled to
    // zero, clipped away or outside the window. It may be covered.
    struct Shown {
        engine::Node* node;
        engine::Rect box; // In the window, before any clipping.
    };
    // In drawing order.
    std::vector<Shown> everythingShown();
    std::vector<Shown> find(const Target& target);
    bool shows(const Target& target) { return !find(target).empty(); }
    // Whether some label's text contains this.
    bool showsPart(const std::string& text);
    // Whether some label's text contains this, whatever lines either has been broken into.
    bool showsWrapped(const std::string& text);
    std::vector<std::string> texts();
    template <typename Scene>
    Scene* running() {
        return dynamic_cast<Scene*>(getEngine().getStage().getRunningScene());
    }
    engine::Image capture() { return getEngine().capture(); }
    void saveScreenshot(const std::filesystem::path& file);

    // Ears, and the rest.
    RecordingAudio& getAudio() { return *audio; }
    // Title and message of each native dialog.
    const std::vector<std::pair<std::string, std::string>>& getDialogs() const { return dialogs; }
    void setSystemLanguage(std::string code) { language = std::move(code); }
    // Every line so far, of all drivers.
    static const std::string& getLog();
    static std::vector<std::string> takeErrors();

protected:
    // Ends the engine, if there is one, and opens a new one. The data folder, clock and language stay.
    void openEngine();
    // As the game does, instead of drawing each picture in the first frame that shows it. A run then draws
    // what the threads that decode pictures have finished.
    void letFramesGoOnWithoutPictures();
    // All the work that the driver makes the engine do. A frame is not drawn.
    virtual void handle(engine::Engine& running, const engine::InputEvent& event) { running.handle(event); }
    virtual void makeFrame(engine::Engine& running) { running.update(frameSeconds); }
    // Whatever else keeps the real time hears of it.
    virtual void timePasses(double) {}

private:
    void send(engine::InputEvent event);

    DriverSettings settings;
    double now;
    long long frameCount = 0;
    std::string language;
    RecordingAudio* audio = nullptr;
    std::vector<std::pair<std::string, std::string>> dialogs;
    engine::Vec2 finger;
    engine::HttpClient* realHttp = nullptr;
    std::unique_ptr<engine::Engine> theEngine;
    bool framesWaitForPictures = true;
};

} // namespace support
