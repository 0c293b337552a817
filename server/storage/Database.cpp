/*
 * Wraps one SQLite connection and turns failed results into exceptions. A query finds or prepares
 * its statement, binds the values from index 1, and leaves a Rows object to step through the
 * result; the end of that object frees the statement for its next use. Transactions begin and
 * commit along the same path, but roll back with a direct call.
 */
#include "storage/Database.h"

#include "storage/Checkpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

// How long to wait for another program, such as an operator's shell, to finish its write.
constexpr int busyMilliseconds = 5000;

void check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection));
    }
}

} // namespace

Rows::~Rows() {
    // The statement lives on in the cache, and one still under way cannot take new values. So a
    // text must not be queried again while its earlier Rows is alive.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool Rows::next() {
    column = 0;
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        check(result, sqlite3_db_handle(statement));
    }
    return result == SQLITE_ROW;
}

std::int64_t Rows::wideInteger() {
    return sqlite3_column_int64(statement, column++);
}

int Rows::integer() {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(wideInteger(), Limits::min(), Limits::max()));
}

std::string Rows::text() {
    const int index = column++;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : "";
}

void Rows::bind(int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement, index, number), sqlite3_db_handle(statement));
}

void Rows::bind(int index, std::string_view text) {
    // A null pointer would bind NULL, and an empty view may hold one.
    const char* bytes = text.empty() ? "" : text.data();
    check(sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement));
}

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check
    // can throw, so that it gets closed.
    connection.reset(opened);
    check(result, opened);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    runScript("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16000");
}

// Members go in reverse order: the checkpointer while its connection is still open, then the
// statements, since sqlite3_close refuses a connection that has any left.
Database::~Database() = default;

std::int64_t Database::newId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
}

void Database::startLogging() {
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    checkpointer = std::make_unique<Checkpointer>(connection.get());
}

void Database::copyLogIntoFile() {
    const int result = checkpointer ? checkpointer->copyAll() : SQLITE_OK;
    if (result != SQLITE_OK) {
        throw DatabaseError(result == SQLITE_BUSY ? "another program is using it"
                                                  : sqlite3_errmsg(connection.get()));
    }
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto known = statements.find(sql);
    if (known == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
              connection.get());
        known = statements.try_emplace(sql, statement, sqlite3_finalize).first;
    }
    return known->second.get();
}

bool Database::hasChangedRows() const {
    // Only INSERT, UPDATE and DELETE set this count, so after another statement it still tells of
    // an earlier one.
    return sqlite3_changes(connection.get()) > 0;
}

Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock at once, so that waiting for another writer happens here and not
    // halfway through. Transactions do not nest: a second BEGIN throws.
    database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is back on after a commit, or when SQLite has itself rolled back after an error.
    // The rollback goes around the checks because a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    database.run("COMMIT");
}

} // namespace server
