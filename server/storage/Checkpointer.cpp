#include "storage/Checkpointer.h"

#include <sqlite3.h>

#include <string>

namespace server {
namespace {

// About 4 MB of log. Each pass ends with a sync of what it copied, and while that runs the commits' writes to
// the log wait for the file system: a pass of 100 MB holds them up for a tenth of a second, one of 4 MB for a
// few milliseconds.
constexpr int pagesPerCheckpoint = 1'000;
// Where the passes beside the commits have not kept up with them. A commit then copies the remainder, and
// holds up everyone who is waiting, so it should come seldom: only once a pass has had its chance, and not
// after one large commit, such as that of the word lists on a new database.
constexpr int mostPages = 2 * pagesPerCheckpoint;
// Each round copies what was logged during the one before, so each is shorter.
constexpr int roundsPerPass = 4;

// A round that fails loses nothing: the pages stay in the log for the next one.
void copyLog(sqlite3* connection) {
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Nothing when the file cannot be opened, and then the commits copy the log themselves.
sqlite3* openBeside(sqlite3* writer) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(sqlite3_db_filename(writer, "main"), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return nullptr;
    }
    return connection;
}

} // namespace

Checkpointer::Checkpointer(sqlite3* writer) : writer(writer) {
    const auto hook = [](void* self, sqlite3*, const char*, int loggedPages) {
        static_cast<Checkpointer*>(self)->afterCommit(loggedPages);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(writer, hook, this);
    if (sqlite3* connection = openBeside(writer)) {
        copier = std::jthread([this, connection] { copyWhenAsked(connection); });
    }
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(writer, nullptr, nullptr);
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    asked.notify_one();
}

void Checkpointer::afterCommit(int loggedPages) {
    std::unique_lock lock(mutex);
    if (loggedPages < pagesPerCheckpoint) {
        hasPassed = false;
    }
    if (isAsked || isCopying) {
        return;
    }
    // The log starts afresh at the first commit after a pass that no commit has overtaken. Between busy
    // players' commits a pass beside them mostly gets there; when none has, this commit copies the rest.
    if (loggedPages >= mostPages && (hasPassed || !copier.joinable())) {
        lock.unlock();
        copyLog(writer);
    } else if (loggedPages >= pagesPerCheckpoint && copier.joinable()) {
        isAsked = true;
        lock.unlock();
        asked.notify_one();
    }
}

int Checkpointer::copyAll() {
    std::unique_lock lock(mutex);
    passEnded.wait(lock, [this] { return !isCopying; });
    // This is the pass that a commit may have asked for.
    isAsked = false;
    isCopying = true;
    lock.unlock();
    int logged = 0;
    int copied = 0;
    int result = sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
    if (result == SQLITE_OK && copied != logged) {
        result = SQLITE_BUSY;
    }
    lock.lock();
    isCopying = false;
    return result;
}

void Checkpointer::copyWhenAsked(sqlite3* connection) {
    // A connection knows of the log only once it has read something.
    sqlite3_exec(connection, "PRAGMA user_version", nullptr, nullptr, nullptr);
    std::unique_lock lock(mutex);
    while (true) {
        asked.wait(lock, [this] { return isAsked || isStopping; });
        if (isStopping) {
            break;
        }
        isAsked = false;
        isCopying = true;
        lock.unlock();
        for (int round = 0; round < roundsPerPass; ++round) {
            copyLog(connection);
        }
        lock.lock();
        isCopying = false;
        hasPassed = true;
        passEnded.notify_all();
    }
    lock.unlock();
    sqlite3_close(connection);
}

} // namespace server
