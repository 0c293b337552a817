/*
 * Takes times, percentiles, processor load and resident memory for the sections. Load and memory
 * are read from the system by process id, so they work for this process as well as for a program
 * it has started.
 */
#include "Measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

double processorMilliseconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the process has ended");
    }
    // Seconds and nanoseconds together: 2 s and 500,000,000 ns give 2500 ms.
    return 1e3 * used.tv_sec + used.tv_nsec / 1e6;
}

double megabytesInStatus(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Also stops at the end of the file, in which case reading the number below fails and throws.
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    if (!(status >> kibibytes)) {
        throw std::runtime_error("the process has ended");
    }
    // The kernel's kB are 1024 bytes: 100,000 of them are 102.4 MB.
    return kibibytes * 1024 / 1e6;
}

} // namespace

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    // Rounds down and never interpolates: of 80 values, the 20th percentile is index 16. No
    // values, or a percent of 100, make at() throw.
    return values.at(values.size() * percent / 100);
}

double loadDuring(pid_t process, const std::function<void()>& wait) {
    const double before = processorMilliseconds(process);
    const double passed = millisecondsOf(wait);
    // 120 ms of processor time in 240 ms give 50; several busy threads can pass 100.
    return 100 * (processorMilliseconds(process) - before) / passed;
}

double megabytes(pid_t process) {
    return megabytesInStatus(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return megabytesInStatus(process, "VmHWM:");
}

} // namespace bench
