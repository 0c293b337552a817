#include "desktop/StopSignals.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace desktop {
namespace {

constexpr unsigned graceSeconds = 2;

std::atomic<engine::Engine*> engineToEnd;

void stop(int) {
    if (engine::Engine* engine = engineToEnd) {
        engine->end();
    }
    ::alarm(graceSeconds);
}

} // namespace

StopSignals::StopSignals(engine::Engine& engine) {
    engineToEnd = &engine;
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    std::signal(SIGALRM, [](int) { std::_Exit(EXIT_SUCCESS); });
    // A dialog is a forked process, which would stay on the display without the game.
    ::pthread_atfork(nullptr, nullptr, [] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

StopSignals::~StopSignals() {
    engineToEnd = nullptr;
}

} // namespace desktop
