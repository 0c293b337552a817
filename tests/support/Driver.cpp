/*
 * Runs an engine frame by frame for a test, feeds it input and reads back what its scene shows.
 * Input goes through send(), which converts the position, hands over the event and makes a frame
 * with step(). Queries walk the running scene afresh at each call, so they tell the state after
 * the last frame. The log, the list of errors and the count of drivers are shared by the drivers
 * of the process, while the engine, clock and dialogs belong to one driver.
 */
#include "support/Driver.h"

#include "graphics/Texture.h"
#include "services/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace engine;

namespace support {
namespace {

using Kind = InputEvent::Kind;

int driverCount = 0;
std::string wholeLog;
std::vector<std::string> errors;

void record(LogLevel level, std::string_view line) {
    // Random play logs without end.
    constexpr std::size_t longestLog = 8 << 20;
    // Checked before the line is added, so the newest line is in the log even right after it was
    // emptied.
    if (wholeLog.size() > longestLog) {
        wholeLog.clear();
    }
    wholeLog.append(line).push_back('\n');
    if (level == LogLevel::Error) {
        errors.emplace_back(line);
    }
}

std::unique_ptr<Window> openWindow(const DriverSettings& settings) {
    const char* chosen = std::getenv("DRUBO7_TEST_VIDEO");
    auto opened = Window::open({"Test", settings.frame, chosen ? chosen : settings.videoDriver});
    // The result holds either the window or the reason why there is none.
    if (const auto* reason = std::get_if<std::string>(&opened)) {
        throw std::runtime_error(*reason);
    }
    return std::get<0>(std::move(opened));
}

void collectShown(Node& node, const Transform& parentToWindow, Rect clip, float opacity,
                  std::vector<Driver::Shown>& shown) {
    if (!node.isVisible()) {
        return;
    }
    const Transform toWindow = parentToWindow * node.getTransformToParent();
    const Rect box = toWindow.apply(Rect::of(node.getSize()));
    opacity *= static_cast<float>(node.getOpacity()) / 255;
    if (node.clipsChildren()) {
        clip = clip.intersection(box);
    }
    // A node that is not shown itself still has its children visited: they may reach outside its
    // box, and they start again from full opacity when it does not cascade its own. With
    // cascading, a child at 128 in a parent at 128 has about 0.25. Only a hidden node ends the
    // walk.
    const auto collectChildren = [&](bool behind) {
        for (const auto& child : node.getChildren()) {
            if ((child->getZOrder() < 0) == behind) {
                collectShown(*child, toWindow, clip, node.cascadesOpacity() ? opacity : 1, shown);
            }
        }
    };
    // Children with a negative z-order are drawn before their parent and the others after it,
    // which keeps the result in drawing order.
    collectChildren(true);
    if (opacity > 0 && !clip.intersection(box).isEmpty()) {
        shown.push_back({&node, box});
    }
    collectChildren(false);
}

bool matches(const Node* node, const Target& target) {
    if (target.name.ends_with(".png")) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->getPictureName() == target.name;
    }
    const auto* label = dynamic_cast<const Label*>(node);
    return label && label->getText() == target.name;
}

} // namespace

std::filesystem::path assetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void RecordingAudio::preloadEffect(const std::string& file) {
    if (loudspeaker) {
        loudspeaker->preloadEffect(file);
    }
}

void RecordingAudio::playEffect(const std::string& file) {
    services().files.findAsset(file);
    effects.push_back(file);
    if (loudspeaker) {
        loudspeaker->playEffect(file);
    }
}

void RecordingAudio::playMusic(const std::string& file) {
    services().files.findAsset(file);
    music = file;
    if (loudspeaker) {
        loudspeaker->playMusic(file);
    }
}

void RecordingAudio::stopMusic() {
    music.clear();
    if (loudspeaker) {
        loudspeaker->stopMusic();
    }
}

// The first driver sets the log sink before the engine opens, so errors from opening it are caught
// too.
Driver::Driver(DriverSettings chosen)
    : settings(std::move(chosen)), now(static_cast<double>(settings.startTime)), language(settings.language) {
    if (driverCount++ == 0) {
        setLogVerbose(true);
        setLogSink(record);
    }
    openEngine();
}

void Driver::openEngine() {
    // The old engine ends before the new one opens a window and uses the same data folder. Its
    // RecordingAudio goes with it, so the noted effects start empty again, while the dialogs stay.
    theEngine.reset();
    auto http = makeHttpClient();
    // The engine or the wrapper takes ownership below, but step() goes on asking this client. A
    // wrapper must therefore keep it alive as long as the engine lives.
    realHttp = http.get();
    auto recordingAudio = std::make_unique<RecordingAudio>();
    audio = recordingAudio.get();
    theEngine = std::make_unique<Engine>(
        openWindow(settings),
        EngineSettings{
            .services = {.assetFolder = settings.assets,
                         .writableFolder = settings.dataFolder,
                         .http = settings.wrapHttp ? settings.wrapHttp(std::move(http)) : std::move(http),
                         .clock = [this] { return static_cast<std::time_t>(now); },
                         .systemLanguage = [this] { return language; },
                         .randomSeed = settings.seed},
            .audio = std::move(recordingAudio),
            .showDialog = [this](const auto& title, const auto& message) {
                dialogs.emplace_back(title, message);
            }});
    TextureCache::getInstance().setFramesWaitForPictures(framesWaitForPictures);
}

void Driver::letFramesGoOnWithoutPictures() {
    framesWaitForPictures = false;
    getEngine().makeCurrent();
    TextureCache::getInstance().setFramesWaitForPictures(false);
}

Driver::~Driver() {
    // Ending the engine first lets errors logged during its shutdown count as well. The errors may
    // come from another driver, as the list is shared, and taking them reports each only once.
    theEngine.reset();
    for (const std::string& error : takeErrors()) {
        ADD_FAILURE() << "Logged error: " << error;
    }
    if (--driverCount == 0) {
        setLogSink({});
        setLogVerbose(false);
    }
}

Engine& Driver::getEngine() {
    theEngine->makeCurrent();
    return *theEngine;
}

void Driver::step() {
    Engine& running = getEngine();
    // Waiting here takes real time but leaves the app's clock alone, so a slow reply costs the app
    // no frames.
    while (realHttp->isWaiting()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    engine::services().disk.wait();
    // The clock has to be a double: near 1,750,000,000 neighbouring floats are 128 apart, and
    // adding a sixtieth of a second would change nothing.
    now += frameSeconds;
    timePasses(frameSeconds);
    makeFrame(running);
    // What the test looks at between the frames, such as the data folder, is then as the frame left it.
    engine::services().disk.wait();
    ++frameCount;
}

void Driver::advanceClock(std::time_t seconds) {
    now += static_cast<double>(seconds);
    timePasses(static_cast<double>(seconds));
}

void Driver::wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds make 30, and 0.005 seconds make none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        step();
    }
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition may use engine::stage() or the like, so this engine must be current before the
    // first check. That check comes before any frame, and the last one after the last frame, so
    // zero seconds still check once.
    getEngine();
    for (long frames = std::lround(seconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        step();
    }
    return true;
}

bool Driver::waitFor(const Target& target, float seconds) {
    return waitUntil([&] { return shows(target); }, seconds);
}

void Driver::send(InputEvent event) {
    event.position = getEngine().getView().apply(event.position);
    handle(getEngine(), event);
    step();
}

void Driver::press(Vec2 point) {
    send({Kind::Down, finger = point});
}

void Driver::moveTo(Vec2 point) {
    send({Kind::Move, finger = point});
}

// The finger lifts where the last press or move left it.
void Driver::release() {
    send({Kind::Up, finger});
}

void Driver::tapAt(Vec2 point) {
    press(point);
    release();
}

void Driver::tap(const Target& target, std::optional<std::size_t> index) {
    const std::vector<Shown> found = find(target);
    // Without an index this only requires a match, and the last one in drawing order, the topmost,
    // is tapped. The assertion returns from here alone, so the calling test goes on after the
    // failure.
    ASSERT_LT(index.value_or(0), found.size())
        << "Nothing shows \"" << target.name << "\". The screen reads " << testing::PrintToString(texts());
    tapAt(found[index.value_or(found.size() - 1)].box.centre());
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move is made, and the last lands exactly on the end point. Half a second gives
    // 30 moves, or 32 frames with the press and the release.
    const float frames = std::max(1.0f, std::round(seconds / frameSeconds));
    press(from);
    for (float frame = 1; frame <= frames; ++frame) {
        moveTo(lerp(from, to, frame / frames));
    }
    release();
}

void Driver::turnWheel(Vec2 point, float notches) {
    send({Kind::Wheel, point, notches});
}

void Driver::type(const std::string& text) {
    send({.kind = Kind::Text, .text = text});
}

void Driver::pressKey(EditKey key) {
    send({.kind = Kind::Key, .key = key});
}

void Driver::minimise() {
    send({Kind::Minimised});
}

void Driver::restore() {
    send({Kind::Restored});
}

// Empty when no scene is running. The nodes are plain pointers into the scene, so do not keep them
// over a step() that may remove them.
std::vector<Driver::Shown> Driver::everythingShown() {
    std::vector<Shown> shown;
    if (Scene* scene = getEngine().getStage().getRunningScene()) {
        collectShown(*scene, {}, Rect::of(windowSize()), 1, shown);
    }
    return shown;
}

std::vector<Driver::Shown> Driver::find(const Target& target) {
    std::vector<Shown> shown = everythingShown();
    std::erase_if(shown, [&](const Shown& candidate) { return !matches(candidate.node, target); });
    return shown;
}

bool Driver::showsPart(const std::string& text) {
    return std::ranges::any_of(texts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

bool Driver::showsWrapped(const std::string& text) {
    // Spaces go as well as line breaks, since a break may stand in place of a space: "New game"
    // matches "New\ngame", but also "Newgame".
    const auto squeezed = [](std::string lines) {
        std::erase_if(lines, [](char c) { return c == ' ' || c == '\n'; });
        return lines;
    };
    return std::ranges::any_of(texts(), [&](const std::string& shown) {
        return squeezed(shown).find(squeezed(text)) != std::string::npos;
    });
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> all;
    for (const Shown& shown : everythingShown()) {
        if (const auto* label = dynamic_cast<const Label*>(shown.node)) {
            all.push_back(label->getText());
        }
    }
    return all;
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
    // A bare file name has no parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    EXPECT_TRUE(savePng(capture(), file)) << file;
}

// This is the live log, not a copy: it grows with later lines and is emptied once it has passed
// its limit, so a position in it does not stay valid.
const std::string& Driver::getLog() {
    return wholeLog;
}

// Leaves the list empty, so an error taken by a test no longer fails it when the driver ends.
std::vector<std::string> Driver::takeErrors() {
    return std::exchange(errors, {});
}

} // namespace support
