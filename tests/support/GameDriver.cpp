/*
 * Runs the game inside the test process against a test server, with short-cuts to its screens. The
 * surroundings are built first and last across restarts, while the engine and the application are
 * made anew for each later launch. The short-cuts act through the game's singletons or by touch,
 * and many then let frames pass until nothing is in flight. Whatever reaches a singleton calls
 * getEngine first, so that it finds this driver's game.
 */
#include "support/GameDriver.h"

#include "Core/EntryPoints.h"
#include "Home/HomeScreen.h"
#include "Widgets/Layout.h"
#include "desktop/WindowedGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <utility>

namespace support {

// Lengths run from four to seven letters, and in both languages each length has at least one set
// of anagrams, such as STOP, POTS and TOPS or КРОТ and КОРТ. The same letters can therefore have
// several solutions.
TestServer::Words smallWordLists() {
    return {
        {"en",
         {"STOP: To come to an end.",
          "POTS: Vessels for cooking.",
          "TOPS: The highest parts.",
          "BOOK: Bound pages.",
          "FISH: An animal with gills.",
          "JUMP: To leap.",
          "MILK: A white drink.",
          "WIND: Moving air.",
          "LEMON: A sour fruit.",
          "MELON: A large, sweet fruit.",
          "APPLE: The fruit of an orchard tree.",
          "CHAIR: A seat with a back.",
          "TIGER: A striped cat.",
          "LISTEN: To try to hear.",
          "SILENT: Without a sound.",
          "BANANA: A long, yellow fruit.",
          "PLANET: A body that circles a star.",
          "WINDOW: An opening for light.",
          "KITCHEN: A room for cooking.",
          "THICKEN: To make less runny.",
          "BALLOON: A bag of gas.",
          "JOURNEY: A long trip.",
          "PICTURE: An image."}},
        {"ru",
         {"КРОТ: Подземный зверёк.", "КОРТ: Площадка для тенниса.", "ЗИМА: Холодное время года.",
          "ЛУНА: Спутник Земли.", "КАБАН: Дикая свинья.", "БАНКА: Стеклянный сосуд.",
          "ВЕТЕР: Движение воздуха.", "КНИГА: Страницы в переплёте.", "КАРЕТА: Конный экипаж.",
          "РАКЕТА: Летательный аппарат.", "МОЛОКО: Белый напиток.", "ДОРОГА: Путь для езды.",
          "КАПИТАН: Командир судна.", "КОМНАТА: Часть квартиры.", "РОМАШКА: Полевой цветок.",
          "МОШКАРА: Мелкие насекомые."}},
    };
}

// ownServer is declared before server, so it exists by the time the reference binds to it. When a
// server is passed in, ownServer stays null and settings.words goes unused.
GameSurroundings::GameSurroundings(const GameSettings& settings)
    : ownServer(settings.server ? nullptr : std::make_unique<TestServer>(settings.words)),
      server(settings.server ? *settings.server : *ownServer) {
    host.player = settings.player;
    // The folder's name doubles as the device id, so a restart of this driver connects as the same
    // device.
    host.deviceId = dataFolder.path.filename();
}

// GameSurroundings must stay the first base: the arguments for Driver already use its folder,
// server and network. It is also destroyed last, which keeps the reference that wrapHttp captures
// valid for as long as Driver exists.
GameDriver::GameDriver(const GameSettings& settings)
    : GameSurroundings(settings),
      Driver({.dataFolder = dataFolder.path,
              .frame = settings.frame,
              .language = settings.language,
              .seed = settings.seed,
              .startTime = server.now(),
              .wrapHttp = [&between = network](auto real) { return between.wrap(std::move(real)); }}) {
    install();
}

void GameDriver::install() {
    application = std::make_unique<desktop::WindowedGame>(host, server.url());
}

void GameDriver::launch() {
    // exchange returns the old flag. The first launch gets false and uses the application that the
    // constructor installed; later ones get true and open a new engine before they replace the
    // application.
    if (std::exchange(launched, true)) {
        openEngine();
        install();
    }
    engine::Engine& running = getEngine();
    cppSetReceivePush(host.openedFromPush);
    running.launch(*application);
}

void GameDriver::start() {
    launch();
    application->connect(host.deviceId);
}

void GameDriver::startAtHome() {
    start();
    // start makes no frame, so this flag is set before the first one runs.
    state().setSubsequentInit();
    waitForHome();
}

void GameDriver::startSignedIn() {
    start();
    state().setSubsequentInit();
    // An empty scene takes the place of whatever the launch put up, so no screen of the game runs
    // while the sign-in and the downloads go on.
    scenes()._spscificReplaceScene(std::make_unique<engine::Scene>());
    require(waitUntil([this] { return backEnd().isLogin(); }), "the sign-in");
    // One length at a time: settling after each request keeps the next setLetters from changing
    // the length under a running download. Lengths already loaded are skipped, and maxLetters is
    // the one left set at the end.
    for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
        backEnd().setLetters(letters);
        if (!backEnd().isDictionaryLoaded()) {
            backEnd().getDictionary();
            settle();
        }
    }
}

void GameDriver::waitForHome() {
    // The music starts when the splash has slid away.
    require(waitUntil([this] { return running<HomeScreen>() && state().isBackgroundMusicPlayed(); }),
            "the home screen");
    settle();
}

// Asks for four quiet checks in a row, since a reply may set off another request a moment later.
// Quiet, quiet, busy and then four quiet checks count 1, 2, 0, 1, 2, 3, 4, and just the last
// passes.
void GameDriver::settle() {
    constexpr int quietFramesNeeded = 3;
    int quietFrames = 0;
    const auto isSettled = [&] {
        quietFrames = backEnd().isBusy() || engine::stage().isChangingScene() ? 0 : quietFrames + 1;
        return quietFrames > quietFramesNeeded;
    };
    // A request that finds no server is tried for a minute and a half.
    constexpr float patience = 120;
    require(waitUntil(isSettled, patience), "a quiet moment");
}

// Throws instead of using ASSERT, which could not leave the calling short-cut as well. The texts
// on the screen and the requests sent are gathered on failure, to show where the game got stuck.
void GameDriver::require(bool arrived, const std::string& goal) {
    if (!arrived) {
        throw std::runtime_error(
            fmt::format("Waited in vain for {}. The screen reads {}, and the game sent {}", goal,
                        testing::PrintToString(texts()), testing::PrintToString(network.actions())));
    }
}

// Sets both what the host reports and what requests meet. A test that wants the two to disagree
// can set host.hasNetwork or network.cut by itself.
void GameDriver::setOffline(bool offline) {
    host.hasNetwork = !offline;
    network.cut = offline;
}

// Holding stays off afterwards, so later replies pass too until a test sets it again.
void GameDriver::releaseReplies() {
    network.holding = false;
    settle();
}

// The clock moves between the two calls, so the time counts as spent away and not as play.
void GameDriver::spendInBackground(std::time_t seconds) {
    minimise();
    advanceClock(seconds);
    restore();
}

void GameDriver::open(void (SceneManager::*replaceTo)(SceneManager::Slide)) {
    (scenes().*replaceTo)({});
    settle();
}

// The length is stored before the screen is made. A single frame follows instead of a settle, so a
// test can still watch the countdown; waitForTurn sits it out.
void GameDriver::startGame(int letters) {
    state().currentDictionary = letters;
    require(scenes().replaceToGame({}, state().getLanguagesPrefix(), letters), "the play screen");
    step();
}

// The ending decides: "btn_quit.png" is tapped as a picture, while "gsQuitYes" is first looked up
// as a text key.
void GameDriver::choose(const std::string& keyOrPicture, std::optional<std::size_t> index) {
    tap(keyOrPicture.ends_with(".png") ? keyOrPicture : text(keyOrPicture), index);
    settle();
}

// Works as long as the popup leaves the corner by the origin free.
void GameDriver::tapBeside() {
    tapAt({10, 10});
}

void GameDriver::dismissError() {
    // An EXPECT, so a missing popup fails the test but the tap still follows.
    EXPECT_TRUE(showsServerError());
    tapBeside();
    settle();
}

void GameDriver::toggleSideMenu() {
    tap(sideMenuButton);
    // A fixed time for the menu's movement. A slower menu would need a longer wait here.
    wait(0.4f);
}

// The engine is made current before window() turns fractions into points. On a frame 540 wide,
// flick(0.8, 0.2) drags from x 432 to x 108.
void GameDriver::flick(float fromX, float toX) {
    getEngine();
    drag(window(fromX, 0.6f), window(toX, 0.6f), 0.15f);
}

Singleton& GameDriver::state() {
    getEngine();
    return Singleton::getInstance();
}

SceneManager& GameDriver::scenes() {
    getEngine();
    return SceneManager::getInstance();
}

backend::BackEnd& GameDriver::backEnd() {
    getEngine();
    return backend::BackEnd::getInstance();
}

// The :: picks the global function. Without it this method would call itself without end.
std::string GameDriver::text(std::string_view key) {
    getEngine();
    return ::text(key);
}

// Also false when no Screen is running.
bool GameDriver::showsServerError() {
    const auto* screen = running<Screen>();
    return screen && screen->isAWSErrorPanelShowed();
}

// Throws when nobody is signed in, before the user is dereferenced. The balance functions below
// rely on this.
int GameDriver::playerId() {
    require(backEnd().isLogin(), "the sign-in");
    return backEnd().GetCurrentUser()->userId;
}

// The columns are matched to the fields of Balances by position, so the SELECT must keep their
// order. at(0) throws if the player has no row.
backend::Balances GameDriver::serverBalances() {
    const std::string query =
        fmt::format("SELECT stones, skips, hints, solves FROM players WHERE id = {}", playerId());
    const std::vector<std::string> row = server.sql(query).at(0);
    return {std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3])};
}

void GameDriver::setServerBalances(const backend::Balances& balances) {
    server.sql(
        fmt::format("UPDATE players SET stones = {}, skips = {}, hints = {}, solves = {} WHERE id = {}",
                    balances.stones, balances.skips, balances.hints, balances.solves, playerId()));
}

// Setting the server alone would leave the wallet with its old totals until the game asks again,
// so both get the same numbers.
void GameDriver::own(const backend::Balances& balances) {
    setServerBalances(balances);
    state().wallet.setServerTotals(playerId(), balances);
}

std::filesystem::path GameDriver::dictionaryFile(int letters) {
    return backend::BackEnd::getLocalDictionaryPath(state().getLanguagesPrefix(), letters);
}

} // namespace support
