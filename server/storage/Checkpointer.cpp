#include "storage/Checkpointer.h"

#include <sqlite3.h>

#include <string>

namespace server {
namespace {

// About 100 MB of log.
constexpr int pagesPerCheckpoint = 25'000;
// Where the passes beside the commits have not kept up with them. A commit then copies the remainder, and
// holds up everyone who is waiting, so it should come seldom.
constexpr int mostPages = 2 * pagesPerCheckpoint;
// Each pass copies what was logged during the one before, so each is shorter.
constexpr int backgroundPasses = 4;

// A pass that fails loses nothing: the pages stay in the log for the next one.
void copyLog(sqlite3* connection) {
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void copyBulk(const std::string& file) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // A connection knows of the log only once it has read something.
    sqlite3_exec(connection, "PRAGMA user_version", nullptr, nullptr, nullptr);
    for (int pass = 0; pass < backgroundPasses; ++pass) {
        copyLog(connection);
    }
    sqlite3_close(connection);
}

} // namespace

Checkpointer::Checkpointer(sqlite3* writer) : writer(writer) {
    const auto hook = [](void* self, sqlite3*, const char*, int loggedPages) {
        static_cast<Checkpointer*>(self)->afterCommit(loggedPages);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(writer, hook, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(writer, nullptr, nullptr);
}

void Checkpointer::afterCommit(int loggedPages) {
    if (bulk.valid() && bulk.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        bulk = {};
    }
    if (bulk.valid()) {
        return;
    }
    // The log starts afresh at the first commit after a pass that no commit has overtaken. Between busy
    // players' commits a pass beside them mostly gets there; when none has, this commit copies the rest.
    if (loggedPages >= mostPages) {
        copyLog(writer);
    } else if (loggedPages >= pagesPerCheckpoint) {
        bulk = std::async(std::launch::async, copyBulk, std::string(sqlite3_db_filename(writer, "main")));
    }
}

} // namespace server
