#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes and removes files away from the main thread, so that a disk's syncs never hold a frame up. The jobs
// run one after another in the order they were asked for, each as replaceFile() does it, and their call-backs
// run on the main thread. A replacement asked for while an earlier one of the same file still waits takes its
// place, so a burst of changes costs one write. Ending the writer finishes every job asked for, but runs no
// call-back.
class DiskWriter {
public:
    // Whether the file now holds what was asked.
    using Done = std::function<void(bool written)>;
    // Whether a replacement that fails removes the file, so that no earlier content outlasts the change.
    enum class OnFailure { KeepFile, RemoveFile };

    DiskWriter() = default;
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    ~DiskWriter();

    void replace(std::filesystem::path path, std::string content, OnFailure onFailure = OnFailure::KeepFile,
                 Done done = {});
    // Without a sync of the folder.
    void remove(std::filesystem::path path);

    // Runs the call-backs of the jobs that have ended, in their order. The engine calls it once a frame.
    void deliverResults();
    // Returns once every job asked for so far has ended. Their call-backs still wait for deliverResults().
    void wait();

private:
    struct Job {
        enum class Kind { Replace, Remove };
        Kind kind = Kind::Replace;
        std::filesystem::path path;
        std::string content;
        OnFailure onFailure = OnFailure::KeepFile;
        std::vector<Done> done;
        bool written = false;
        std::string failure; // For the log, which the main thread writes.
    };

    void ask(Job job);
    void work();
    static void run(Job& job);

    std::mutex mutex;
    std::condition_variable jobsAsked;
    std::condition_variable jobsEnded;
    std::deque<Job> waiting;
    std::vector<Job> ended;
    bool running = false; // A job is in the thread's hands.
    bool stopping = false;
    std::thread thread; // Started with the first job.
};

} // namespace engine
