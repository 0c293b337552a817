/*
 * Owns the services of one running app and the objects that instance() makes on demand, and runs
 * delayed tasks. services() reaches whichever object was made current last, through one pointer
 * that several Services share in turns. Tasks wait in timers from after() until runDueTasks()
 * finds them due.
 */
#include "services/Services.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iterator>
#include <random>

namespace engine {
namespace {

Services* currentServices = nullptr;

bool isLowerCaseLetter(char c) {
    return c >= 'a' && c <= 'z';
}

} // namespace

std::string languageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            // "de_DE" gives "de", while "C" gives "en" without a look at the next variable. The
            // checks stop at the first mismatch, so a short value is not read past its end.
            const bool namesLanguage =
                isLowerCaseLetter(value[0]) && isLowerCaseLetter(value[1]) && !isLowerCaseLetter(value[2]);
            return namesLanguage ? std::string(value, 2) : "en";
        }
    }
    return "en";
}

// Members are built in the header's order, so files creates the writable folder before store looks
// into it.
Services::Services(ServiceSettings settings)
    : files(settings.assetFolder, settings.writableFolder),
      store(settings.writableFolder / "settings", KeyValueStore::Copies::One, &disk),
      random(settings.randomSeed ? *settings.randomSeed : std::random_device{}()),
      http(settings.http ? std::move(settings.http) : makeHttpClient()),
      clock(settings.clock ? settings.clock : [] { return std::time(nullptr); }),
      systemLanguage(settings.systemLanguage ? settings.systemLanguage : languageOfEnvironment) {
    makeCurrent();
}

Services::~Services() {
    // The destructors run below may call services() and must find this object, even if another was
    // current.
    makeCurrent();
    http.reset();
    while (!instances.empty()) {
        // Taken off the list first, because its destructor may look for the others.
        const auto youngest = std::move(instances.back());
        instances.pop_back();
    }
    currentServices = nullptr;
}

Services& Services::current() {
    assert(currentServices);
    return *currentServices;
}

void Services::makeCurrent() {
    currentServices = this;
}

void Services::after(std::time_t seconds, std::function<void()> task) {
    timers.push_back({clock(), seconds, std::move(task)});
}

void Services::runDueTasks() {
    const std::time_t now = clock();
    // A task asked for at 100 with 10 seconds still waits at 109 and is due at 110, or at 99 once
    // the clock has been set back.
    const auto waiting = std::stable_partition(timers.begin(), timers.end(), [now](const Timer& timer) {
        return now >= timer.from && now - timer.from < timer.seconds;
    });
    // A task may ask for another, which waits for a later call.
    std::vector<Timer> due(std::make_move_iterator(waiting), std::make_move_iterator(timers.end()));
    timers.erase(waiting, timers.end());
    for (const Timer& timer : due) {
        timer.task();
    }
}

void* Services::findInstance(std::type_index type) const {
    for (const auto& entry : instances) {
        if (entry.first == type) {
            return entry.second.get();
        }
    }
    return nullptr;
}

// The object is already built here, so instances that its constructor asked for stand before it in
// the list and outlive it.
void* Services::addInstance(std::type_index type, std::shared_ptr<void> object) {
    return instances.emplace_back(type, std::move(object)).second.get();
}

} // namespace engine
