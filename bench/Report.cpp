/*
 * Prints the table of figures row by row as they come and remembers whether one of them passed its
 * limit.
 */
#include "Report.h"

#include <fmt/core.h>

namespace bench {
namespace {

constexpr std::string_view rowFormat = "  {:<46}{:>14}{:>14}{:>14}{}\n";

// A figure without a baseline or limit shows a dash there.
std::string cell(std::optional<double> value, const std::string& unit) {
    return value ? fmt::format("{:.2f} {}", *value, unit) : "-";
}

} // namespace

void Report::heading(const std::string& title) const {
    fmt::print("\n{}\n", title);
    fmt::print(rowFormat, "", "measured", "baseline", "limit", "");
    std::fflush(stdout);
}

void Report::add(const Figure& figure) {
    // Exactly at the limit still passes.
    const bool isBeyond = figure.limit && figure.measured > *figure.limit;
    // Once false it stays false, whatever figures follow.
    withinLimits = withinLimits && !isBeyond;
    fmt::print(rowFormat, figure.name, cell(figure.measured, figure.unit), cell(figure.baseline, figure.unit),
               cell(figure.limit, figure.unit), isBeyond ? "  BEYOND THE LIMIT" : "");
    // Shows the row at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

} // namespace bench
