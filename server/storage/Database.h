#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Checkpointer;

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A statement in use: its rows, one after the other. Each reader takes the next column of the current row.
class Rows {
public:
    template <typename... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values) : statement(statement) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }
    Rows(const Rows&) = delete;
    ~Rows();

    bool next();
    // NULL reads as 0 or as the empty text.
    std::int64_t wideInteger();
    // A number beyond 32 bits, which the game could not read, becomes the nearest within them.
    int integer();
    bool flag() { return wideInteger() != 0; }
    std::string text();

private:
    void bind(int index, std::int64_t number);
    void bind(int index, std::string_view text);

    sqlite3_stmt* statement;
    int column = 0;
};

// A connection to the SQLite file, for one thread at a time. Statements are prepared once and known by the
// address of their text, which therefore has to be a literal. Every failure throws a DatabaseError.
class Database {
public:
    explicit Database(const std::string& file);
    ~Database();

    template <std::size_t size, typename... Values>
    Rows query(const char (&sql)[size], const Values&... values) {
        return Rows(prepared(sql), values...);
    }

    // The first value of the first row, or 0 without one.
    template <std::size_t size, typename... Values>
    int integer(const char (&sql)[size], const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.integer() : 0;
    }

    // Returns whether a row changed.
    template <std::size_t size, typename... Values>
    bool run(const char (&sql)[size], const Values&... values) {
        query(sql, values...).next();
        return hasChangedRows();
    }

    // The id of the row that was inserted last.
    std::int64_t newId() const;
    void runScript(const char* sql);
    // Switches to write-ahead logging, in which a commit survives the process without waiting for the disk.
    void startLogging();
    // Moves all that the log holds into the database file, where the next commits cannot be short of room
    // for it. Throws when the file cannot take it, and then the log keeps it.
    void copyLogIntoFile();

private:
    friend class Transaction;

    sqlite3_stmt* prepared(const char* sql);
    bool hasChangedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
    std::unique_ptr<Checkpointer> checkpointer;
};

// Undoes everything since its construction unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database;
};

} // namespace server
