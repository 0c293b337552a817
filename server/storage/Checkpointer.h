#pragma once

#include <future>

struct sqlite3;

namespace server {

// Moves the write-ahead log into the database file. SQLite would do that inside a commit now and then, with
// every player waiting for the disk; here a thread does it, and a commit only what the thread could not.
class Checkpointer {
public:
    explicit Checkpointer(sqlite3* writer);
    Checkpointer(const Checkpointer&) = delete;
    ~Checkpointer();

private:
    void afterCommit(int loggedPages);

    sqlite3* writer;
    std::future<void> bulk;
};

} // namespace server
