#include "storage/Database.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace support {
namespace {

// The threads of this process, but for the test's own.
std::set<std::string> otherThreads() {
    std::set<std::string> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(entry.path().filename());
    }
    threads.erase(std::to_string(getpid()));
    return threads;
}

TEST(ServerCheckpointerTest, OneThreadCopiesALargeLogWhileCommitsGoOn) {
    // A log of more pages than a pass beside the commits is asked for at, and fewer than a commit copies
    // itself.
    constexpr int largeRows = 120;
    // At an even pace, as players' requests come, for longer than the first pass takes.
    constexpr int commits = 4'000;
    constexpr auto pace = std::chrono::microseconds(500);
    const TemporaryFolder folder;
    server::Database database(folder.path / "server.db");
    database.startLogging();
    database.runScript("CREATE TABLE large (bytes BLOB); CREATE TABLE small (number INTEGER);"
                       "INSERT INTO small VALUES (0)");
    for (int row = 0; row < largeRows; ++row) {
        database.runScript("INSERT INTO large VALUES (zeroblob(1000000))");
    }
    std::set<std::string> seen;
    for (int commit = 0; commit < commits; ++commit) {
        database.runScript("UPDATE small SET number = number + 1");
        seen.merge(otherThreads());
        std::this_thread::sleep_for(pace);
    }
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(database.integer("SELECT number FROM small"), commits);
    // The passes caught up with the commits at last, and the log started afresh. The last pass may still be
    // under way, and a pass of the test's own is then refused as busy until it ends.
    int busy = 1;
    int loggedPages = 0;
    for (int attempt = 0; busy && attempt < 200; ++attempt) {
        server::Rows checkpoint = database.query("PRAGMA wal_checkpoint(PASSIVE)");
        ASSERT_TRUE(checkpoint.next());
        busy = checkpoint.integer();
        loggedPages = checkpoint.integer();
        if (busy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_EQ(busy, 0);
    EXPECT_LT(loggedPages, largeRows * 1'000'000 / 4096 / 4) << "pages in the log";
}

// Each pass ends with a sync of all that it copied, which the commits wait for: small passes keep it short.
TEST(ServerCheckpointerTest, TheLogStaysAFewMegabytesLongWhileCommitsGoOn) {
    // 80 MB in all, in commits of 20 KB at an even pace. A log left to grow to 100 MB before its first pass
    // would hold all of it.
    constexpr int commits = 4'000;
    constexpr auto pace = std::chrono::microseconds(500);
    constexpr std::uintmax_t longestLog = 40'000'000;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "server.db";
    server::Database database(file);
    database.startLogging();
    database.runScript("CREATE TABLE rows (bytes BLOB)");
    for (int commit = 0; commit < commits; ++commit) {
        database.runScript("INSERT INTO rows VALUES (zeroblob(20000))");
        std::this_thread::sleep_for(pace);
    }
    EXPECT_EQ(database.integer("SELECT count(*) FROM rows"), commits);
    // The log starts afresh over its own pages, so its file is as long as the log has ever been.
    EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), longestLog);
}

} // namespace
} // namespace support
