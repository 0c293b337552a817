#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace server {

// Moves the write-ahead log into the database file. SQLite would do that inside a commit now and then, with
// every player waiting for the disk; here a thread does it, on a connection of its own, and a commit only
// what the thread could not. The thread makes one pass at a time, and waits for the next commit that asks
// for one.
class Checkpointer {
public:
    explicit Checkpointer(sqlite3* writer);
    Checkpointer(const Checkpointer&) = delete;
    // Waits for the pass under way.
    ~Checkpointer();

    // Waits for the pass under way, then copies the whole log on the writer's connection and empties it. For
    // a moment when nobody else writes. Returns SQLite's result, which is SQLITE_OK only when all of the log
    // is in the database file.
    int copyAll();

private:
    void afterCommit(int loggedPages);
    void copyWhenAsked(sqlite3* connection);

    sqlite3* writer;
    std::mutex mutex;
    std::condition_variable asked;
    std::condition_variable passEnded;
    bool isAsked = false;
    bool isCopying = false;
    // A pass has been made since the log was last short, and a commit may copy the rest itself.
    bool hasPassed = false;
    bool isStopping = false;
    // Last, so that it starts once the rest is there.
    std::jthread copier;
};

} // namespace server
