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

constexpr std::array mascotSheets{
    "moonwalk_animation", "blinkeye",        "headup_ears",    "looksup_ears",         "looksup",
    "smiling_ears",       "knock_animation", "move_animation", "playtheape_animation", "tostand_animation",
    "fart_animation",
};

const DeviceClass& classify(Size frame) {
    const float ratio = std::min(frame.width, frame.height) / std::max(frame.width, frame.height);
    if (ratio < 0.61f) {
        return tallPhone;
    }
    return ratio < 0.7f ? phone3x5 : tablet;
}

devices fitToFrame() {
    Engine& running = Engine::current();
    const Size frame = running.getFrameSize();
    const DeviceClass& chosen = classify(frame);
    logDebug("frameSize = ({:f}, {:f})", frame.width, frame.height);
    logDebug("{}: {}", chosen.logTag, chosen.description);
    logDebug("{}: ScaleFactor: {:f}", chosen.logTag, frame.width / chosen.designWidth);
    running.setDesignWidth(chosen.designWidth);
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
    backEnd.attach(game, SceneManager::getInstance());
    backEnd.setServerAddress(serverAddress);
}

void GameApplication::launch() {
    Singleton& game = Singleton::getInstance();
    game.sendLog("GameApplication::launch");
    game.device = fitToFrame();
    game.firstInit();
    game.preloadSounds();
    for (const std::string sheet : mascotSheets) {
        SpriteFrameCache::getInstance().addSheet(sheet + ".plist", sheet + ".png");
    }
    LanguageManager::getInstance();

    // Requests name the selected language, and a start from a push message has no splash to select one.
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    backEnd.setLanguage(game.getLanguagesPrefix());
    backEnd.setLetters(backend::minLetters);

    if (!game.getFBToken().empty()) {
        game.loadFacebookFriends();
    }
    if (!game.getTwitterID().empty()) {
        game.loadTwitterFriends();
    }
    if (std::exchange(game.pushReceived, false)) {
        SceneManager::getInstance().replaceToMultiplayer();
    } else {
        SceneManager::getInstance().replaceToSplash();
    }
}

void GameApplication::willEnterForeground() {
    LanguageManager::getInstance().update();
}
