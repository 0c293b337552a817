/*
 * Prepares the game in two steps. The constructor joins the host, the game, the back end and the
 * scene manager; launch() then fits the design to the frame, loads sounds, sheets and texts, sets
 * the language and letter count of the requests, and opens the first screen. The order inside
 * launch() matters, because loading relies on the search paths and the first screen relies on all
 * that was loaded.
 */
#include "Core/GameApplication.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "graphics/SpriteFrame.h"
#include "services/Log.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace engine;

namespace {

// One kind of layout: the width it was drawn for, the folder of its pictures, which goes at the
// head of the search paths, and two texts for the log.
struct DeviceClass {
    devices device;
    float designWidth;
    const char* pictureFolder;
    const char* logTag;
    const char* description;
};

constexpr DeviceClass tallPhone{devices::TallPhone, 1242, "iPhone5Backs", "Xrt42",
                                "phones 9:16, tablets 10:16"};
constexpr DeviceClass phone3x5{devices::Phone3x5, 1242, "backs3x5", "drubo7", "phones 3:5"};
constexpr DeviceClass tablet{devices::Tablet, 1536, "iPadBacks", "drubo7", "tablets 3:4"};

// Names without an extension: launch() adds ".plist" and ".png" to each, so both files must exist
// under the same name.
constexpr std::array mascotSheets{
    "moonwalk_animation", "blinkeye",        "headup_ears",    "looksup_ears",         "looksup",
    "smiling_ears",       "knock_animation", "move_animation", "playtheape_animation", "tostand_animation",
    "fart_animation",
};

// The shapes, short side over long side, that the layouts were made for: from the tallest phones to the
// tablets.
constexpr float tallestShape = 9.0f / 21;
constexpr float widestShape = 3.0f / 4;

// Takes short side over long side. A limit belongs to the wider class: exactly 0.61 gives phone3x5
// and exactly 0.7 gives tablet. A 9:16 frame, 0.5625, stops at the first test.
const DeviceClass& classify(float shape) {
    if (shape < 0.61f) {
        return tallPhone;
    }
    return shape < 0.7f ? phone3x5 : tablet;
}

// Sets the design size and the search paths, and returns the device for the caller to store. A
// frame of 1080 by 1920 has the shape 0.5625, so the design is 1242 wide and 1242 / 0.5625 = 2208
// high. A square frame counts as a tablet with its shape held at 0.75, which gives 1536 by 2048.
devices fitToFrame() {
    Engine& running = Engine::current();
    const Size frame = running.getFrameSize();
    // The same for portrait and landscape.
    const float shape = std::min(frame.width, frame.height) / std::max(frame.width, frame.height);
    const DeviceClass& chosen = classify(shape);
    // Always upright, and of the nearest shape that a layout was made for: the window shows it with bars.
    const Size design{chosen.designWidth, chosen.designWidth / std::clamp(shape, tallestShape, widestShape)};
    logDebug("frameSize = ({:f}, {:f})", frame.width, frame.height);
    logDebug("{}: {}", chosen.logTag, chosen.description);
    // The smaller of the two ratios is the largest scale at which the whole design still fits into
    // the frame.
    logDebug("{}: ScaleFactor: {:f}", chosen.logTag,
             std::min(frame.width / design.width, frame.height / design.height));
    running.setDesignSize(design);
    services().files.setSearchPaths(
        {chosen.pictureFolder, "AchievementScreen", "BonusScreen", "fonts", "GameOverScreen", "GameScreen",
         "HomeScreen", "Leaderboard", "LocalizationStrings", "MultiplayerScreen", "res", "Settings",
         "Sideboard", "sounds", "soundsAndroid", "SplashScreen", "TutorialScreen"});
    return chosen.device;
}

} // namespace

GameApplication::GameApplication(Host& host, const std::string& serverAddress) {
    Singleton& game = Singleton::getInstance();
    game.setHost(host);
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    // Both receivers are attached here, before cppConnect() can start a sign-in whose answers they
    // have to take.
    backEnd.attach(game, SceneManager::getInstance());
    backEnd.setServerAddress(serverAddress);
}

void GameApplication::launch() {
    Singleton& game = Singleton::getInstance();
    game.sendLog("GameApplication::launch");
    // Comes before the loading below, because it also sets the folders in which assets are looked
    // for.
    game.device = fitToFrame();
    game.firstInit();
    game.preloadSounds();
    // Each name becomes a std::string here, since two plain character pointers cannot be joined
    // with +.
    for (const std::string sheet : mascotSheets) {
        SpriteFrameCache::getInstance().addSheet(sheet + ".plist", sheet + ".png");
    }
    // Called for its effect: the constructor of the manager loads the table of texts, so it is
    // there before a screen is built.
    LanguageManager::getInstance();

    // Requests name the selected language, and a start from a push message has no splash to select one.
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    backEnd.setLanguage(game.getLanguagesPrefix());
    backEnd.setLetters(backend::minLetters);

    // Friends are asked for only when an account was stored by an earlier login.
    if (!game.getFBToken().empty()) {
        game.loadFacebookFriends();
    }
    if (!game.getTwitterID().empty()) {
        game.loadTwitterFriends();
    }
    // The exchange clears the flag as it is read, so one push message decides one start only.
    if (std::exchange(game.pushReceived, false)) {
        SceneManager::getInstance().replaceToMultiplayer();
    } else {
        SceneManager::getInstance().replaceToSplash();
    }
}

void GameApplication::willEnterForeground() {
    LanguageManager::getInstance().update();
}
