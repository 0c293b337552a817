/*
 * Measures the built game as a separate process beside the bare loop, on a virtual display. The
 * display comes first, since the programs find it through the environment they inherit. Time to
 * the first frame is read from the programs' output over several starts; then each runs once more
 * while its load is sampled and its peak memory read.
 */
#include "Measures.h"
#include "Sections.h"
#include "bare/BareLoop.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <csignal>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::builtProgram;
using support::Program;

// The median is the fourth of these seven.
constexpr int starts = 7;
constexpr auto splashTime = 7s;
// Long enough for the mascot to fidget and perform one act.
constexpr auto homeTime = 20s;
constexpr auto sampleTime = 250ms;

// Milliseconds that the game may take beyond the bare loop's median.
constexpr double delayLimit = 250;

// A display without a screen, which the programs started while it lives open their windows on.
class VirtualDisplay {
public:
    // The server member is already running when this body starts, so its output can be read here.
    // The variables are set for this whole process, and a program started earlier would not see
    // them.
    VirtualDisplay() {
        setenv("DISPLAY", fmt::format(":{}", readNumber()).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    ~VirtualDisplay() { server.finish(SIGTERM); }

private:
    // Xvfb picks a free display itself and writes its number to descriptor 1, as -displayfd asks.
    // Lines that do not begin with a digit are passed over; an empty one counts as the end of the
    // output.
    int readNumber() {
        for (std::string line; !(line = server.readLine()).empty();) {
            if (std::isdigit(line.front())) {
                return std::stoi(line);
            }
        }
        throw std::runtime_error("Xvfb did not start");
    }

    // With -noreset the server keeps its state when its last client leaves, as happens between one
    // program and the next.
    Program server{"Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}};
};

Program startBareLoop() {
    return {builtProgram("drubo7-bare-loop"), {}};
}

Program startGame(const std::filesystem::path& dataFolder, std::vector<std::string> options = {}) {
    options.insert(options.end(),
                   {"--data-dir", dataFolder, "--size", fmt::format("{}x{}", windowWidth, windowHeight)});
    return {builtProgram("drubo7"), options};
}

double millisecondsToFirstFrame(const std::function<Program()>& start) {
    // Taken before the start, so that launching the process counts too.
    const Clock::time_point begun = Clock::now();
    Program program = start();
    for (std::string line; !(line = program.readLine()).empty();) {
        if (line.starts_with("the first frame")) {
            return millisecondsSince(begun);
        }
    }
    throw std::runtime_error("a program ended before its first frame");
}

void measureFirstFrame(Report& report) {
    std::vector<double> bare;
    std::vector<double> first;
    for (int start = 0; start < starts; ++start) {
        // Made anew in each round, so that every start is a first one.
        const support::TemporaryFolder data;
        const auto startVerboseGame = [&] { return startGame(data.path, {"--verbose"}); };
        // The two take turns, so a slow spell of the machine touches both medians.
        bare.push_back(millisecondsToFirstFrame(startBareLoop));
        first.push_back(millisecondsToFirstFrame(startVerboseGame));
    }
    const double baseline = percentile(bare, 50);
    report.add({"the first frame, in a new data folder", "ms", percentile(first, 50), baseline,
                baseline + delayLimit});
}

struct Usage {
    double restingLoad = 0; // The 20th percentile: the mascot is still for about a third of the time.
    double meanLoad = 0;
    double peakMegabytes = 0;
};

Usage watch(const Program& program, std::chrono::milliseconds unwatched, std::chrono::milliseconds watched) {
    std::this_thread::sleep_for(unwatched);
    const pid_t process = program.processId();
    // 20 s in samples of 250 ms make 80 loads, the bare loop's 2 s make 8.
    std::vector<double> loads(watched / sampleTime);
    // The outer call spans all the samples and gives the mean, while the inner ones fill in the
    // loads.
    const double mean = loadDuring(process, [&] {
        for (double& load : loads) {
            load = loadDuring(process, [] { std::this_thread::sleep_for(sampleTime); });
        }
    });
    // The peak reaches back to the process's start, so it includes the unwatched time.
    return {percentile(loads, 20), mean, peakMegabytes(process)};
}

} // namespace

void measureProgram(Report& report) {
    const VirtualDisplay display;
    report.heading(
        "The program drubo7 with its own server, in a window; the baseline is the bare loop as a program");
    measureFirstFrame(report);

    const support::TemporaryFolder data;
    const Usage bare = watch(startBareLoop(), 1s, 2s);
    const Usage game = watch(startGame(data.path), splashTime, homeTime);
    report.add({"one core, at home with the mascot still", "%", game.restingLoad, bare.meanLoad, restLimit});
    report.add({"one core, at home with his fidgets and an act", "%", game.meanLoad, bare.meanLoad});
    report.add({"peak memory, from the first start to that act", "MB", game.peakMegabytes, bare.peakMegabytes,
                bare.peakMegabytes + extraMemoryLimit});
}

} // namespace bench
