#pragma once

#include "services/DiskWriter.h"
#include "services/Files.h"
#include "services/HttpClient.h"
#include "services/KeyValueStore.h"
#include "services/Random.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace engine {

// The two-letter code of the user's language, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. "en" without one.
std::string languageOfEnvironment();

// Whatever is left empty is the real thing.
struct ServiceSettings {
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
    std::unique_ptr<HttpClient> http;
    std::function<std::time_t()> clock;
    std::function<std::string()> systemLanguage;
    std::optional<std::uint64_t> randomSeed;
};

// The part of the engine that needs no window, and the home of everything that exists once per running app.
// There is no other global state, so a test can run an app, end it and run another, or run two in turns.
class Services {
public:
    // The new object becomes the current one.
    explicit Services(ServiceSettings settings);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static Services& current();
    void makeCurrent();

    // Runs the task once the clock has moved on by that many seconds, or has been set back. A task that is
    // not yet due when the services end never runs.
    void after(std::time_t seconds, std::function<void()> task);
    // Runs the tasks that are due, in the order they were asked for. The engine calls it once a frame.
    void runDueTasks();

    // The app's one T, created on first use. Instances end with the services, the youngest first.
    template <typename T>
    T& instance() {
        void* object = findInstance(typeid(T));
        return *static_cast<T*>(object ? object : addInstance(typeid(T), std::make_shared<T>()));
    }

    // First, so that it ends last: the rest may hand it files to write as they end.
    DiskWriter disk;
    Files files;
    KeyValueStore store;
    Random random;
    std::unique_ptr<HttpClient> http;
    std::function<std::time_t()> clock;
    std::function<std::string()> systemLanguage;

private:
    struct Timer {
        std::time_t from;
        std::time_t seconds;
        std::function<void()> task;
    };

    void* findInstance(std::type_index type) const;
    void* addInstance(std::type_index type, std::shared_ptr<void> object);

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> instances;
    std::vector<Timer> timers;
};

inline Services& services() {
    return Services::current();
}

} // namespace engine
