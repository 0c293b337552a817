/*
 * Runs the chosen sections of the benchmark one after another, each in a forked child, and sums
 * them up in the exit code. A child reports only whether its figures kept within their limits. The
 * parent measures nothing itself, so each child starts from the same fresh state.
 */
#include "Sections.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace {

using Section = void (*)(bench::Report&);

bool isWithinLimits(Section measure) {
    // An exception counts as a failed section, and its message is printed from inside the child.
    try {
        bench::Report report;
        measure(report);
        return report.isWithinLimits();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "drubo7-bench: {}\n", failure.what());
        return false;
    }
}

// A section must not find the memory and the caches as another has left them.
bool isWithinLimitsInOwnProcess(Section measure) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(isWithinLimits(measure) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // The status is 0 only after a normal exit with code 0, so a crash fails the section, as does
    // a failed fork.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string, Section> sections{
        {"earnings", bench::measureEarnings}, {"frames", bench::measureFrames},
        {"loading", bench::measureLoading},   {"memory", bench::measureMemory},
        {"outbox", bench::measureOutbox},     {"program", bench::measureProgram},
        {"rest", bench::measureRest},         {"server", bench::measureServer},
    };

    std::vector<std::string> chosen;
    CLI::App options("Measures Drubo7's speed and memory. Fails when a figure is beyond its limit.");
    options.add_option("sections", chosen, "What to measure; everything by default")
        ->check(CLI::IsMember(sections));
    CLI11_PARSE(options, argc, argv);

    // OpenGL without a display, and the mixer without a device.
    setenv("DRUBO7_TEST_VIDEO", "offscreen", true);
    // Set before the first fork, so that each child inherits it.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);

    bool withinLimits = true;
    for (const auto& [name, measure] : sections) {
        if (chosen.empty() || std::count(chosen.begin(), chosen.end(), name) > 0) {
            // Unlike &&, &= always evaluates the call, so later sections still run after one has
            // failed.
            withinLimits &= isWithinLimitsInOwnProcess(measure);
        }
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
