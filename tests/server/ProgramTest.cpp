/*
 * Runs the built server as a child process and checks what shows from outside: the port it
 * reports, its one-line explanations, its exit status and the database it leaves behind. The
 * fixture's own server, in the test's process, sets up the database; where the program is to serve
 * that file, the fixture's server is stopped first. A file size limit, a small disk and SIGKILL
 * stand in for the troubles of a real machine.
 */
#include "ServerTest.h"

#include "support/ServerProgram.h"

#include <csignal>
#include <fstream>
#include <thread>

using testing::AnyOf;
using testing::HasSubstr;

namespace support {
namespace {

// The program, on the database that the fixture's server has set up.
class ServerProgramTest : public ServerTest {
protected:
    // Copied while the fixture is built, so that the path is at hand after the fixture's server
    // has been stopped.
    const std::string database = server.settings().databaseFile;
};

// Reading the port first makes sure that the program listens before Ann connects. The empty line
// at the end shows that a start and a stop by SIGTERM print nothing more.
TEST_F(ServerProgramTest, ServesUntilItIsTerminated) {
    server.stop();
    ServerProgram program = ServerProgram::onDatabase(database);
    ann.connectTo(program.readPort());
    EXPECT_EQ(ann.stones(), 1000);
    EXPECT_EQ(program.finish(SIGTERM), 0);
    EXPECT_EQ(program.readLine(), "");
}

// The fixture's server is left running here, because the first case needs its port to be taken.
TEST_F(ServerProgramTest, ABadStartIsExplainedInOneLine) {
    const TemporaryFolder folder;
    const std::string notes = folder.path / "notes.txt";
    // Two hundred bytes are longer than SQLite's header of a hundred, but do not begin as one.
    std::ofstream(notes) << std::string(200, 'x');
    // ATTACH creates a sound SQLite file with a foreign table in it. It can be opened, so it has
    // to be told apart by its contents.
    server.sql(fmt::format("ATTACH '{}/other.db' AS other; CREATE TABLE other.recipes (name)",
                           folder.path.string()));
    // The address, the database file and a part of the line expected. Port 99999 lies beyond
    // 65535, the highest there is, and the folder "missing" is not created, which SQLite does not
    // do by itself either.
    const std::vector<std::array<std::string, 3>> cases{
        {fmt::format("127.0.0.1:{}", server.port()), database, "the port is in use"},
        {"127.0.0.1:99999", database, "HOST:PORT"},
        {"127.0.0.1:0", notes, "not a database"},
        {"127.0.0.1:0", folder.path / "other.db", "another program"},
        {"127.0.0.1:0", folder.path / "missing/server.db", "cannot use the database"},
    };
    for (const auto& [address, file, explanation] : cases) {
        ServerProgram program({"--listen", address, "--db", file});
        ASSERT_THAT(program.readLine(), HasSubstr(explanation));
        EXPECT_EQ(program.readLine(), "");
        // No signal is given, since the program has to end by itself, with status 1.
        EXPECT_EQ(program.finish(0), 1);
    }
    // The folder holds just the two files made above, so it has no word lists. Started in this
    // process, the server hands its explanation back in a field instead of printing it.
    EXPECT_THAT(
        server::Server::start({.databaseFile = folder.path / "new.db", .wordListFolder = folder.path}).error,
        HasSubstr("no word lists"));
}

TEST_F(ServerProgramTest, ItsOptionsSetTheLimitsOfAnAddressAndTheProxiesItBelieves) {
    server.stop();
    // Tries to open one account for each entry of the list, with that entry as the forwarded
    // address, and returns how many were admitted. An address that is listed twice makes two
    // attempts.
    const auto newcomers = [](int port, const std::vector<std::string>& addresses) {
        int admitted = 0;
        for (const std::string& address : addresses) {
            TestPlayer player(port, "device of " + address);
            player.forwardedFor = address;
            admitted += player.signIn("create_anon", "").error() == 0;
        }
        return admitted;
    };
    // Two attempts from each of two addresses. With a limit of one, the count tells which address
    // the program went by: one admitted means that all four shared the connection's address, two
    // that the forwarded addresses were believed.
    const std::vector<std::string> twoAddresses{"192.0.2.1", "192.0.2.1", "192.0.2.2", "192.0.2.2"};
    const std::vector<std::pair<std::vector<std::string>, int>> cases{
        {{}, 4},
        {{"--new-accounts-at-once", "1"}, 1},
        {{"--new-accounts-at-once", "1", "--trusted-proxy", "::1", "--trusted-proxy", "127.0.0.1"}, 2},
        {{"--sign-ins-at-once", "5"}, 2},
    };
    for (const auto& [options, admitted] : cases) {
        std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--db", database};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ServerProgram program(arguments);
        EXPECT_EQ(newcomers(program.readPort(), twoAddresses), admitted) << testing::PrintToString(options);
    }

    // A host name is refused at the start, and the message names the option at fault.
    ServerProgram confused({"--listen", "127.0.0.1:0", "--db", database, "--trusted-proxy", "proxy.example"});
    EXPECT_THAT(confused.readLine(), HasSubstr("--trusted-proxy wants an IP address"));
    EXPECT_EQ(confused.finish(0), 1);
}

TEST_F(ServerProgramTest, ADatabaseThatCannotTakeTheWordListsStopsItsStartUntilThereIsRoom) {
    const TemporaryFolder folder;
    const std::string file = folder.path / "new.db";
    {
        // As on a full disk: no file may grow past a megabyte, and the word lists need several.
        Program full("bash", {"-c", R"(trap "" XFSZ; ulimit -f 1024; exec "$0" "$@")",
                              builtProgram("drubo7-server"), "--listen", "127.0.0.1:0", "--db", file});
        // The ignored XFSZ signal stays ignored across exec. A write past the limit therefore
        // fails with an error that the server can report, where the signal would have killed it
        // without a word.
        EXPECT_THAT(full.readLine(), HasSubstr("cannot copy the word lists into the database"));
        EXPECT_EQ(full.readLine(), "");
        EXPECT_EQ(full.finish(0), 1);
    }
    // The same file is used again without the limit, so whatever the failed start left in it must
    // not hinder the next one.
    ServerProgram roomy = ServerProgram::onDatabase(file);
    TestPlayer visitor(roomy.readPort());
    visitor.send("get_tmp_token", "");
    // So many words of one language and length show that the lists were copied in full, and not
    // just begun.
    EXPECT_GT(visitor.send("get_dictionary", R"("language":"es","letters":7)").wordList().size(), 100'000u);
}

// Room for the word lists in the log, and not for their copy in the database file as well.
TEST_F(ServerProgramTest, ADiskWithRoomForTheLogAloneStopsTheStart) {
    // On a small disk of its own, which goes with the program.
    const auto onSmallDisk = [](int mebibytes, const std::string& folder) {
        // The mount is made in a mount namespace of its own, so the rest of the system does not
        // see it, and it goes when the last process there ends. In the script, $0 is the size, $1
        // the folder and $2 the server. The exec puts the server in the shell's place, so that
        // signals reach it directly.
        return Program("unshare",
                       {"--mount", "bash", "-c",
                        R"(mount -t tmpfs -o size="$0"m tmpfs "$1" && exec "$2" --listen 127.0.0.1:0 )"
                        R"(--db "$1/new.db")",
                        std::to_string(mebibytes), folder, builtProgram("drubo7-server")});
    };
    const TemporaryFolder folder;
    // Tries the same kind of mount by itself first, so that a lack of rights skips the test
    // instead of failing it.
    if (Program probe("unshare", {"--mount", "mount", "-t", "tmpfs", "tmpfs", folder.path});
        probe.finish(0) != 0) {
        GTEST_SKIP() << "only root may mount a small disk";
    }
    for (const int mebibytes : {12, 16, 20}) {
        Program small = onSmallDisk(mebibytes, folder.path);
        const std::string line = small.readLine();
        EXPECT_THAT(line, HasSubstr("cannot copy the word lists into the database")) << mebibytes;
        // The expectation above has failed already if the server did start. It is terminated here,
        // as it would not end by itself, and the next size is tried.
        if (line.starts_with("listening")) {
            small.finish(SIGTERM);
            continue;
        }
        EXPECT_EQ(small.readLine(), "");
        EXPECT_EQ(small.finish(0), 1);
    }
}

// Eight players upload at once while the program is killed, four times over on one database. At
// the end, the stored games must agree with what the players were told and with all that is
// derived from the games.
TEST_F(ServerProgramTest, KilledUnderLoadItLosesNothingAndHalvesNothing) {
    struct Uploader {
        TestPlayer player;
        // Games that the server has confirmed to this player, over all runs.
        int acknowledged = 0;
    };
    std::vector<Uploader> uploaders;
    for (int index = 0; index < 8; ++index) {
        // The vector is filled before any thread starts, since growing it would move the uploaders
        // that the threads refer to.
        uploaders.push_back({newPlayer("Uploader" + std::to_string(index))});
    }
    server.stop();

    for (int run = 0; run < 4; ++run) {
        ServerProgram program = ServerProgram::onDatabase(database);
        const int port = program.readPort();
        std::atomic<int> uploads = 0;
        std::atomic<int> interrupted = 0;
        // Declared after the counters and the program, so the threads are joined before these are
        // destroyed, and before the next run touches the uploaders.
        std::vector<std::jthread> threads;
        for (Uploader& uploader : uploaders) {
            TestPlayer& player = uploader.player;
            player.connectTo(port);
            // The upload that was under way at the kill may or may not have been stored. Its resend settles
            // that.
            if (run > 0) {
                // Either way the game must count once. After 7 confirmed games, the resend makes
                // 8, and the balance must be 1080 whether the kill came before or after the game
                // was stored.
                EXPECT_TRUE(holds(player.post(player.lastRequest()),
                                  {{"stones", 1000 + 10 * ++uploader.acknowledged}}));
            }
            threads.emplace_back([&] {
                // Goes on until an upload fails, which the kill brings about.
                for (; uploader.player.sendGame(scoring(100)).error() == 0; ++uploads) {
                    ++uploader.acknowledged;
                }
                ++interrupted;
            });
        }
        // Waiting for an interruption as well keeps this loop from running on forever if the
        // uploads fail early.
        while (uploads < 200 && interrupted == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Has to be checked before the kill, which interrupts all uploaders.
        EXPECT_EQ(interrupted, 0);
        program.finish(SIGKILL);
    }

    EXPECT_EQ(server.sql("PRAGMA integrity_check")[0][0], "ok");
    for (const Uploader& uploader : uploaders) {
        // The query ends in the name of a column, to which the player's id is added as the
        // condition.
        const auto count = [&](const std::string& query) {
            return server.number(fmt::format("{} = {}", query, uploader.player.id));
        };
        const long long games = count("SELECT count(*) FROM games WHERE player_id");
        // The last kill is not followed by a resend, so one game may be stored of which the player
        // was not told.
        EXPECT_THAT(games - uploader.acknowledged, AnyOf(0, 1));
        // A game of 100 points brings 10 stones and 10 found words. With 51 games, the balance
        // must be 1510, the ranking 5100 and the finds 510; a game stored by halves would upset
        // one of these.
        EXPECT_EQ(count("SELECT stones FROM players WHERE id"), 1000 + 10 * games);
        EXPECT_EQ(count("SELECT score FROM rankings WHERE period = 0 AND player_id"), 100 * games);
        EXPECT_EQ(count("SELECT guessed FROM player_words WHERE player_id"), 10 * games);
    }
}

} // namespace
} // namespace support
