#include "BareLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

// Makes sixty frames a second until it is killed.
int main() {
    bench::BareLoop loop;
    loop.makeFrame();
    std::fputs("the first frame is showing\n", stderr);
    for (auto next = std::chrono::steady_clock::now();; loop.makeFrame()) {
        std::this_thread::sleep_until(next += std::chrono::microseconds(16'667));
    }
}
