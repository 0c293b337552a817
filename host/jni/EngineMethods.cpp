// The native methods by which the Java host starts the engine, makes its frames, passes input and stops it.

#include "jni/EngineMethods.h"

#include "Core/GameApplication.h"
#include "Wire/Cipher.h"
#include "jni/JavaHost.h"
#include "jni/JavaStrings.h"
#include "jni/NativeMethod.h"
#include "services/Log.h"

#include <array>
#include <utility>

using namespace engine;
using namespace jni;

namespace {

using Kind = InputEvent::Kind;

struct RunningGame {
    RunningGame(JNIEnv& env, std::unique_ptr<Window> window, ServiceSettings services,
                const std::string& serverAddress)
        : host(env), engine(std::move(window), {.services = std::move(services)}),
          application(host, serverAddress) {}

    // First, because the screens still talk to it while the engine ends.
    JavaHost host;
    Engine engine;
    GameApplication application;
};

// Not a smart pointer: a game that is still running when the process exits must not be taken down then, on
// another thread and without a virtual machine to call.
RunningGame* game = nullptr;
std::vector<std::function<void()>> waitingEntryPoints;

void handle(const InputEvent& event) {
    if (game) {
        game->engine.handle(event);
    }
}

} // namespace

void jni::enterGame(std::function<void()> entryPoint) {
    if (game) {
        entryPoint();
    } else {
        waitingEntryPoints.push_back(std::move(entryPoint));
    }
}

// Returns null, or one line on why the game has not started.
NATIVE_METHOD(jstring, HOST_ACTIVITY, engineStart)
(JNIEnv* env, jobject, jstring assetFolder, jstring dataFolder, jstring serverAddress, jstring videoDriver,
 jint width, jint height, jboolean verbose) {
    if (game) {
        return toJava(*env, "the game is running already");
    }
    if (!backend::sharedKey()) {
        return toJava(*env, "DRUBO7_KEY must be 32 hex digits");
    }
    setLogVerbose(verbose);
    logDebug("main: engineStart");
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    auto window = Window::open({"Drubo7", size, fromJava(*env, videoDriver)});
    if (const auto* reason = std::get_if<std::string>(&window)) {
        return toJava(*env, *reason);
    }
    game = new RunningGame(
        *env, std::get<0>(std::move(window)),
        {.assetFolder = fromJava(*env, assetFolder), .writableFolder = fromJava(*env, dataFolder)},
        fromJava(*env, serverAddress));
    for (const auto& entryPoint : std::exchange(waitingEntryPoints, {})) {
        entryPoint();
    }
    game->engine.launch(game->application);
    return nullptr;
}

// Returns false once the game has ended.
NATIVE_METHOD(jboolean, HOST_ACTIVITY, engineFrame)(JNIEnv*, jobject, jfloat seconds) {
    if (!game || game->engine.hasEnded()) {
        return false;
    }
    game->engine.makeFrame(seconds > 0 ? seconds : 0);
    return !game->engine.hasEnded();
}

NATIVE_METHOD(void, HOST_ACTIVITY, engineTouch)(JNIEnv*, jobject, jint phase, jfloat x, jfloat y) {
    constexpr std::array phases{Kind::Down, Kind::Up, Kind::Move};
    if (phase >= 0 && phase < std::ssize(phases)) {
        handle({phases[phase], {x, y}});
    }
}

NATIVE_METHOD(void, HOST_ACTIVITY, engineType)(JNIEnv* env, jobject, jstring typed) {
    const std::string text = fromJava(*env, typed);
    if (text == "\b" || text == "\n") {
        handle({.kind = Kind::Key, .key = text == "\b" ? EditKey::Backspace : EditKey::Return});
    } else {
        handle({.kind = Kind::Text, .text = text});
    }
}

NATIVE_METHOD(void, HOST_ACTIVITY, enginePause)(JNIEnv*, jobject, jboolean paused) {
    handle({paused ? Kind::Minimised : Kind::Restored});
}

NATIVE_METHOD(void, HOST_ACTIVITY, engineStop)(JNIEnv*, jobject) {
    delete std::exchange(game, nullptr);
}
