#include "Report.h"
#include "ServerBench.h"

#include <CLI/CLI.hpp>

#include <map>

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(bench::Report&)> sections{
        {"server", bench::measureServer},
    };

    std::vector<std::string> chosen;
    CLI::App options("Measures Drubo7's speed and memory. Fails when a figure is beyond its limit.");
    options.add_option("sections", chosen, "What to measure; everything by default")
        ->check(CLI::IsMember(sections));
    CLI11_PARSE(options, argc, argv);

    bench::Report report;
    for (const auto& [name, measure] : sections) {
        if (chosen.empty() || std::count(chosen.begin(), chosen.end(), name) > 0) {
            measure(report);
        }
    }
    return report.isWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
