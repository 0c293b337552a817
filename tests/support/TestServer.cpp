/*
 * Runs the companion server on a database in a temporary folder, with clocks that read this
 * object's own counters, so that a test's change of time reaches the running server at once. The
 * settings outlast a stop, and each start uses them again. Tests reach the database through
 * connections of their own, beside the server's. The server is the last member and so is destroyed
 * first, before the clocks and the folder it uses.
 */
#include "support/TestServer.h"

#include "rules/Calendar.h"
#include "support/TestPlayer.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace support {
namespace {

// SQLite calls this once for each row. NULL becomes the empty text, and any result but SQLITE_OK
// would end the query.
int collectRow(void* table, int columns, char** values, char**) {
    std::vector<std::string>& row = static_cast<TestServer::Table*>(table)->emplace_back();
    for (int column = 0; column < columns; ++column) {
        row.emplace_back(values[column] ? values[column] : "");
    }
    return SQLITE_OK;
}

} // namespace

TestServer::TestServer() {
    startWithLists(DRUBO7_BUILD_FOLDER "/words");
}

TestServer::TestServer(const Words& words) : lists(std::in_place, words) {
    startWithLists(lists->folder());
}

void TestServer::stop() {
    running.reset();
}

void TestServer::start() {
    server::Server::Started started = server::Server::start(current);
    if (!started.server) {
        throw std::runtime_error(started.error);
    }
    running = std::move(started.server);
    // The port in use goes back into the settings, so that the next start takes the same one and
    // url() stays right.
    current.port = running->port();
}

// Beside the server, so that the players' library needs none.
TestPlayer TestPlayer::signedIn(TestServer& server, const std::string& nickname) {
    TestPlayer player = signedIn(server.port(), nickname);
    player.takesRealTimeOn(server);
    return player;
}

void TestPlayer::takesRealTimeOn(TestServer& server) {
    // The player keeps a reference, so the server must outlive the player's last game.
    letTimePass = [&server](double seconds) { server.letTimePass(seconds); };
}

void TestServer::setTime(std::time_t now) {
    // Must come before the calendar is set, as it needs the old time. From 1000 to 1060 the steady
    // clock gains 60; from 1060 back to 900 it gains nothing.
    steady += std::max<std::time_t>(0, now - time);
    time = now;
}

void TestServer::letTimePass(double seconds) {
    // Two games of 1.6 seconds move the clocks by 1 and then by 2, and 0.2 is left over. Rounding
    // each down would lose a second.
    partOfASecond += seconds;
    const double whole = std::floor(partOfASecond);
    partOfASecond -= whole;
    time += static_cast<std::time_t>(whole);
    steady += static_cast<std::time_t>(whole);
}

void TestServer::limitAddresses(const server::AddressLimits& limits,
                                const std::vector<std::string>& trustedProxies) {
    // The old server has to go first, because the new one takes its port.
    stop();
    current.limits = limits;
    current.trustedProxies = trustedProxies;
    start();
}

std::string TestServer::url() const {
    return fmt::format("http://{}:{}", current.host, current.port);
}

TestServer::Table TestServer::sql(const std::string& statements) const {
    sqlite3* opened = nullptr;
    sqlite3_open(current.databaseFile.c_str(), &opened);
    // SQLite hands out a connection even when opening fails, so it is owned from here on, and the
    // error shows up in the first statement.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    // The server may be writing at the same moment, so a locked database is waited for, up to 30
    // seconds.
    sqlite3_busy_timeout(opened, 30'000);
    const std::string script = "PRAGMA foreign_keys = ON; PRAGMA synchronous = OFF; " + statements;
    Table table;
    if (sqlite3_exec(opened, script.c_str(), collectRow, &table, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{} in: {}", sqlite3_errmsg(opened), statements));
    }
    return table;
}

long long TestServer::number(const std::string& query) const {
    // Throws when there is no row, and also for NULL, whose empty text is not a number.
    return std::stoll(sql(query).at(0).at(0));
}

int TestServer::addRankedPlayer(const std::string& nickname, int score, const std::string& language) const {
    const long long id = number(fmt::format(
        "INSERT INTO players (nickname, registered_at, active_at) VALUES ('{0}', {1}, {1}) RETURNING id",
        nickname, now()));
    // One game gives two ranking rows: week 0 stands for all time, the other is the week of the
    // server's present time.
    sql(fmt::format("INSERT INTO games (player_id, language, letters, score, seconds, is_round, played_at, "
                    "words) VALUES ({0}, '{1}', 4, {2}, 60, 0, {3}, '[]');"
                    "INSERT INTO rankings VALUES ({0}, '{1}', 0, {2}), ({0}, '{1}', {4}, {2})",
                    id, language, score, now(), server::weekOf(now())));
    return static_cast<int>(id);
}

void TestServer::startWithLists(const std::filesystem::path& wordListFolder) {
    current = {.databaseFile = folder.path / "server.db",
               .wordListFolder = wordListFolder,
               .clock = [this] { return now(); },
               .steadyClock = [this] { return steady.load(); },
               .limits = {.isLifted = true}};
    start();
}

} // namespace support
