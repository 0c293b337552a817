#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
double millisecondsOf(const std::function<void()>& work);
double percentile(std::vector<double> values, std::size_t percent);

// The per cent of one core that all threads of a process use while the function runs.
double loadDuring(pid_t process, const std::function<void()>& wait);
// Of a process's resident memory.
double megabytes(pid_t process);
double peakMegabytes(pid_t process);

} // namespace bench
