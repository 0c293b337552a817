// The sections that play the game under the driver.

#include "DrawnGame.h"
#include "Measures.h"
#include "Sections.h"
#include "Tour.h"
#include "bare/BareLoop.h"
#include "services/Heap.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace bench {
namespace {

using Frames = std::vector<DrawnGame::Frame>;

// visitEveryScreen() makes its tour this often and keeps the quickest time of each frame.
constexpr int runs = 3;
constexpr std::size_t bareFramesPerRun = 200;
// About a quarter of a second at 16 ms a frame, so a single slow frame cannot set the median of a
// stretch.
constexpr std::size_t framesInStretch = 15;
// Odd, so that there is a true middle: percentile() takes index 9 * 50 / 100 = 4, the fifth of
// nine.
constexpr int repeats = 9;
// Played before memory is first read, so that what the first games set up once does not count as
// growth.
constexpr int gamesToWarmUp = 20;
constexpr int games = 200;

constexpr engine::Size tabletFrame{768, 1024};

// A factor on the bare loop's median: a baseline of 2 ms allows a screen 6 ms.
constexpr double slowdownLimit = 3;
// Milliseconds, the same 16 at which loadOfOneSecond() paces its frames.
constexpr double frameLimit = 16;
// The allocator's pages come and go by about this much.
constexpr double memoryTolerance = 3;

// A failed gtest expectation only records itself and lets the code go on. This turns it into an
// exception, so a section calls it once the game has been played.
void requireNoMishap() {
    if (testing::Test::HasFailure()) {
        throw std::runtime_error("the game did not go as planned, so its figures say nothing");
    }
}

Frames makeBareFrames() {
    BareLoop loop;
    Frames frames(bareFramesPerRun);
    for (DrawnGame::Frame& frame : frames) {
        const Clock::time_point start = Clock::now();
        loop.makeFrame();
        finishDrawing();
        // Marked as having changed the picture, or timesOfDrawn() would leave the bare frames out
        // of the baseline.
        frame = {millisecondsSince(start), true};
        // Comes after the time is taken, so what the other threads do here is not part of the
        // frame.
        letOtherThreadsRun(start);
    }
    return frames;
}

// A run repeats exactly, so whatever a frame took longer in one of them was the machine's doing.
void keepFaster(Frames& best, const Frames& run) {
    // The first run is taken whole, which lets callers pass a fresh entry of a map.
    if (best.empty()) {
        best = run;
    }
    // Frames are compared by their index, which means something only while both runs have the same
    // frames in the same order.
    if (best.size() != run.size()) {
        throw std::runtime_error("two runs of the game differ");
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Frame by frame, not run by run: 5, 9 and 7 ms for the same frame leave 5. Whether the
        // picture changed stays as the first run had it.
        best[i].milliseconds = std::min(best[i].milliseconds, run[i].milliseconds);
    }
}

// Frames that left the picture as it was cost little and would pull a median down, so they are
// dropped here.
std::vector<double> timesOfDrawn(const Frames& frames) {
    std::vector<double> times;
    for (const DrawnGame::Frame& frame : frames) {
        if (frame.changedPicture) {
            times.push_back(frame.milliseconds);
        }
    }
    return times;
}

double medianOfBusiestStretch(const Frames& frames) {
    const std::vector<double> times = timesOfDrawn(frames);
    double busiest = 0;
    // The stretch slides on by one frame at a time: 20 drawn frames give 6 stretches of 15. Frames
    // without a change are already out, so neighbours here may have had some between them.
    for (auto first = times.begin(); first + framesInStretch <= times.end(); ++first) {
        busiest = std::max(busiest, percentile({first, first + framesInStretch}, 50));
    }
    return busiest;
}

// Looks at the frames that changed nothing too, as those can stall as well. There must be at least
// one frame, since ranges::max has no answer for an empty range.
double longest(const Frames& frames) {
    return std::ranges::max(frames, {}, &DrawnGame::Frame::milliseconds).milliseconds;
}

double medianOf(const std::function<double()>& measure) {
    std::vector<double> values(repeats);
    std::ranges::generate(values, measure);
    return percentile(values, 50);
}

void measureLargestWordList(Report& report, DrawnGame& game) {
    // Both ids belong to the list, hence the + 1: ids 10 to 14 are 5 words.
    const auto rows =
        game.server.sql("SELECT language, letters, last_id - first_id + 1 AS words FROM word_lists "
                        "ORDER BY words DESC LIMIT 1");
    const std::string& language = rows[0][0];
    const int letters = std::stoi(rows[0][1]);
    backend::BackEnd& backEnd = game.backEnd();
    backEnd.setLanguage(language);
    backEnd.setLetters(letters);
    // Has to come before the timing, with settle() after it, as both measured functions work on
    // the list's local file.
    backEnd.getDictionary();
    game.settle();
    // A load that fails is only recorded here; requireNoMishap() at the end of measureLoading()
    // throws for it.
    const auto load = [&] { EXPECT_TRUE(backEnd.loadDictionaryFromDevice()); };
    const auto read = [&] { engine::readFile(backend::BackEnd::getLocalDictionaryPath(language, letters)); };

    report.heading("Loading the largest word list; the baseline only reads its file");
    report.add({fmt::format("{} words ({}, {} letters)", rows[0][2], language, letters), "ms",
                medianOf([&] { return millisecondsOf(load); }),
                medianOf([&] { return millisecondsOf(read); }), frameLimit});
    // The caller goes on to build screens with this same game.
    backEnd.setLanguage("en");
}

// Of the frame loop as Engine::run() paces it.
double loadOfOneSecond(const std::function<void()>& makeFrame) {
    return loadDuring(getpid(), [&] {
        // 60 frames of at least 16 ms take 960 ms or more. loadDuring() divides by the time that
        // really passed, so it need not be an exact second.
        for (int frame = 0; frame < 60; ++frame) {
            const Clock::time_point start = Clock::now();
            makeFrame();
            // Counted from the frame's start, so its work does not lengthen the pace: after 5 ms
            // of work, 11 ms are left to sleep. A frame over 16 ms gets no sleep at all.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(16));
        }
    });
}

// The frames of each screen from its first visit on, each at its best of the runs. Makes bare frames between
// the runs too.
std::map<std::string, Frames> visitEveryScreen(engine::Size frame, Frames& bare) {
    std::map<std::string, Frames> screens;
    for (int run = 0; run < runs; ++run) {
        // Made before this run's server and game exist, so neither shares the processor with the
        // bare loop.
        keepFaster(bare, makeBareFrames());
        // A new server and game for each run let it start from the same state, without which
        // keepFaster() would find differing frames.
        support::TestServer server;
        DrawnGame game(server, frame);
        prepareTour(game);
        // Takes out the frames of the preparation, which would otherwise count for the first stop.
        game.takeFrames();
        for (const Stop& stop : tour()) {
            visit(game, stop);
            keepFaster(screens[stop.name], game.takeFrames());
        }
        requireNoMishap();
    }
    return screens;
}

} // namespace

void measureFrames(Report& report) {
    engine::useOneHeap();
    Frames bare;
    std::map<std::string, Frames> screens = visitEveryScreen({windowWidth, windowHeight}, bare);
    // Goes on with the same bare frames, so the baseline is the best of six runs, spread over both
    // sizes.
    std::map<std::string, Frames> tabletScreens = visitEveryScreen(tabletFrame, bare);
    const double baseline = percentile(timesOfDrawn(bare), 50);
    report.heading(fmt::format("Updating and drawing a frame: the median of a screen's busiest {} in a row, "
                               "each at its best of {} runs",
                               framesInStretch, runs));
    for (const Stop& stop : tour()) {
        // The baseline is a median of single bare frames, the figure a median within one stretch,
        // so both stand for a typical frame.
        report.add({stop.name, "ms", medianOfBusiestStretch(screens[stop.name]), baseline,
                    slowdownLimit * baseline});
    }
    // A picture that slides in or pops up is decoded beside the frames, or it would stall one of them. The
    // splash's longest frames are spent on the replies of a start and on its title, not on pictures.
    const auto limitOf = [](const Stop& stop) {
        return stop.name == splashStopName ? std::nullopt : std::optional(frameLimit);
    };
    report.heading("The longest frame, at the first visit");
    for (const Stop& stop : tour()) {
        report.add({stop.name, "ms", longest(screens[stop.name]), baseline, limitOf(stop)});
    }
    report.heading(fmt::format("The same on a tablet, {}x{}", tabletFrame.width, tabletFrame.height));
    for (const Stop& stop : tour()) {
        report.add({stop.name, "ms", longest(tabletScreens[stop.name]), baseline, limitOf(stop)});
    }
}

void measureLoading(Report& report) {
    engine::useOneHeap();
    const double baseline = percentile(timesOfDrawn(makeBareFrames()), 50);
    support::TestServer server;
    DrawnGame game(server);
    prepareTour(game);
    measureLargestWordList(report, game);

    report.heading(
        "Building a screen whose pictures are cached, and drawing it once; the baseline is a bare frame");
    for (const Stop& stop : tour()) {
        // Each repeat starts from an empty scene that has settled, so that nothing of the previous
        // build is still going on. The figure is the time to open the screen plus that of the one
        // frame drawn after it.
        const auto build = [&] {
            game.scenes()._spscificReplaceScene(std::make_unique<engine::Scene>());
            game.settle();
            const double building = millisecondsOf([&] { stop.open(game, {}); });
            game.step();
            // Only the last frame is that of step(); those before it belong to settling the empty
            // scene.
            return building + game.takeFrames().back().milliseconds;
        };
        report.add({stop.name, "ms", medianOf(build), baseline, frameLimit});
    }
    requireNoMishap();
}

void measureRest(Report& report) {
    engine::useOneHeap();
    // std::function needs a callable that can be copied, so the loop is held by a shared pointer.
    // It goes with the temporary function, before the server and the game are made.
    const double baseline = loadOfOneSecond([loop = std::make_shared<BareLoop>()] {
        loop->makeFrame();
        finishDrawing();
    });
    support::TestServer server;
    DrawnGame game(server);
    prepareTour(game);
    report.heading(
        "The share of one core that a screen left alone uses; those that keep moving have no limit");
    for (const Stop& stop : tour()) {
        stop.open(game, {});
        game.settle();
        // A screen that comes to rest gets longer to do so, as only its figure is held to a limit.
        game.wait(stop.rests ? 5 : 3);
        const auto makeFrame = [&running = game.getEngine()] {
            running.makeFrame(DrawnGame::frameSeconds);
            finishDrawing();
        };
        report.add({stop.name, "%", loadOfOneSecond(makeFrame), baseline,
                    stop.rests ? std::optional(restLimit) : std::nullopt});
    }
    requireNoMishap();
}

void measureMemory(Report& report) {
    engine::useOneHeap();
    makeBareFrames();
    // A process's peak never falls, so it has to be read before the server and the game add to it.
    const double baseline = peakMegabytes(getpid());
    support::TestServer server;
    DrawnGame game(server);
    game.drawOnlyEvery(10);
    prepareTour(game);
    for (const Stop& stop : tour()) {
        visit(game, stop);
    }
    requireNoMishap();
    report.heading(
        "The memory of game and server in one process; the baseline is that process with the bare loop");
    report.add({"the peak on a tour of all screens", "MB", peakMegabytes(getpid()), baseline,
                baseline + extraMemoryLimit});

    game.drawOnlyEvery(30);
    game.scenes().replaceToHome();
    game.settle();
    // Plays so many games and tells the memory resident afterwards, not the peak, which could not
    // show memory given back. The number of letters goes round from the least to the most and
    // starts over.
    const auto megabytesAfter = [&](int gameCount) {
        constexpr int lengths = backend::maxLetters - backend::minLetters + 1;
        for (int played = 0; played < gameCount; ++played) {
            playShortGame(game, backend::minLetters + played % lengths);
            // Taken and dropped after each game, or the kept frames themselves would look like
            // growth.
            game.takeFrames();
            requireNoMishap();
        }
        return megabytes(getpid());
    };
    // Must be read before the 200 further games, which megabytesAfter(games) plays while the next
    // figure is being put together.
    const double before = megabytesAfter(gamesToWarmUp);
    report.add({fmt::format("after {} more games, against before them", games), "MB", megabytesAfter(games),
                before, before + memoryTolerance});
}

} // namespace bench
