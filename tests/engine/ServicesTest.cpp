/*
 * Covers what the services do outside the window: stored settings, a background disk writer, timed
 * tasks, the language setting and HTTP requests. The store tests damage files or kill a writing
 * process and then open the store again to see what survived. Disk results and HTTP answers come
 * back only when the main thread asks for them, so those tests wait first and deliver afterwards.
 * The HTTP tests talk to a local server that the fixture runs on a thread of its own.
 */
#include "services/Services.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>

#include <csignal>
#include <future>

using namespace std::chrono_literals;

namespace engine {
namespace {

class StoreTest : public testing::Test {
protected:
    support::TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    std::filesystem::path file = folder.path / "settings";
};

TEST_F(StoreTest, ValuesOfEveryTypeOutlastTheStore) {
    // Holds what a text format could trip over: a separator, line breaks, a backslash before an n
    // that is no line break, a zero byte and a backslash at the end. The length of 10 is needed
    // because of the zero byte.
    const std::string awkward("a=b\n\n\\n\0\xff\\", 10);
    {
        KeyValueStore store(file);
        store.setString(awkward, awkward);
        store.setBool("flag", false);
        store.setInt("count", -7);
        store.setFloat("volume", 0.35f);
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_FALSE(store.getBool("flag", true));
    EXPECT_EQ(store.getInt("count"), -7);
    EXPECT_EQ(store.getFloat("volume"), 0.35f);
    // The value is stored as a float, so asking for an int yields the default.
    EXPECT_EQ(store.getInt("volume", 3), 3);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideNotOverwritten) {
    KeyValueStore(file).setInt("count", 1234);
    const std::string cut = readFile(file)->substr(0, readFile(file)->size() - 3);
    replaceFile(file, cut);
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("count"), 0);
    store.setInt("count", 1);
    EXPECT_EQ(readFile(folder.path / "settings.damaged"), cut);
}

TEST_F(StoreTest, WithTwoCopiesEitherStandsInForTheOtherAndALossIsTold) {
    enum State { Whole, Cut, Gone };
    struct Case {
        State file, copy;
        bool lost;
    };
    const std::filesystem::path copy = folder.path / "settings.copy";
    const auto damage = [](const std::filesystem::path& path, State state) {
        if (state == Cut) {
            // Twenty bytes cannot hold the id of 32 characters, so no cut file can still supply
            // it.
            replaceFile(path, readFile(path)->substr(0, 20));
        } else if (state == Gone) {
            std::filesystem::remove(path);
        }
    };
    for (const Case& c :
         {Case{Cut, Whole, false}, Case{Gone, Whole, false}, Case{Whole, Cut, false},
          Case{Whole, Gone, false}, Case{Cut, Cut, true}, Case{Cut, Gone, true}, Case{Gone, Cut, true}}) {
        const std::string context = "file " + std::to_string(c.file) + ", copy " + std::to_string(c.copy);
        // Starting from an empty folder keeps the damaged files of one case from satisfying the
        // check of another.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        KeyValueStore(file, KeyValueStore::Copies::Two).setString("id", "0123456789abcdef0123456789abcdef");
        damage(file, c.file);
        damage(copy, c.copy);

        const KeyValueStore store(file, KeyValueStore::Copies::Two);
        EXPECT_EQ(store.hasLostItsValues(), c.lost) << context;
        EXPECT_EQ(store.getString("id"), c.lost ? "" : "0123456789abcdef0123456789abcdef") << context;
        if (c.lost) {
            EXPECT_TRUE(exists(folder.path / (c.file == Cut ? "settings.damaged" : "settings.copy.damaged")));
        } else {
            // Opening the store is enough to repair the bad or absent one; nothing has been set
            // since.
            EXPECT_EQ(readFile(copy), readFile(file)) << context;
        }
    }

    // A kill between the two writes leaves the file the newer.
    KeyValueStore(file, KeyValueStore::Copies::Two).setInt("count", 1);
    // A store with one copy writes only the file, so the copy still holds 1. The file must win,
    // and the copy must catch up.
    KeyValueStore(file).setInt("count", 2);
    EXPECT_EQ(KeyValueStore(file, KeyValueStore::Copies::Two).getInt("count"), 2);
    EXPECT_EQ(readFile(copy), readFile(file));
}

TEST_F(StoreTest, AKillDuringAWriteLosesNoEarlierValue) {
    // A long value makes each write take longer, so a kill is more likely to land within one.
    const std::string kept(200'000, 'k');
    KeyValueStore(file).setString("kept", kept);
    for (int round = 0; round < 15; ++round) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            // The child writes until it is killed and so never returns into the test runner.
            for (KeyValueStore store(file);;) {
                store.setInt("count", store.getInt("count") + 1);
            }
        }
        // The delay grows from 10 to 33.8 milliseconds, so the kills fall at different moments of
        // a write.
        std::this_thread::sleep_for(10ms + round * 1700us);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_TRUE(KeyValueStore(file).getString("kept") == kept);
    }
}

TEST_F(StoreTest, WithADiskWriterEveryChangeReachesTheFileInOrderByTheWritersEnd) {
    {
        // Declared before the store and so destroyed after it, which means that the store never
        // outlives the writer it uses.
        DiskWriter writer;
        KeyValueStore store(file, KeyValueStore::Copies::Two, &writer);
        for (int count = 1; count <= 500; ++count) {
            store.setInt("count", count);
        }
    }
    EXPECT_EQ(KeyValueStore(file).getInt("count"), 500);
    EXPECT_EQ(readFile(folder.path / "settings.copy"), readFile(file));
}

// Files written away from the main thread, and told of on it.
class DiskWriterTest : public testing::Test {
protected:
    DiskWriter::Done note(std::string name) {
        // A failure is marked with "!". It runs inside deliverResults on the calling thread, so
        // told needs no lock.
        return [this, name = std::move(name)](bool written) { told += name + (written ? " " : "! "); };
    }

    support::TemporaryFolder folder;
    std::string told;
};

TEST_F(DiskWriterTest, JobsEndInTheOrderAskedAndTellOfItOnlyWhenAsked) {
    const std::filesystem::path file = folder.path / "a";
    DiskWriter writer;
    writer.replace(file, "1", DiskWriter::OnFailure::KeepFile, note("1"));
    writer.remove(file);
    for (int version = 2; version <= 200; ++version) {
        // Only versions 99 and 198 ask to be told; the others pass an empty function and must
        // leave no trace in the results.
        writer.replace(file, std::to_string(version), DiskWriter::OnFailure::KeepFile,
                       version % 99 == 0 ? note(std::to_string(version)) : DiskWriter::Done{});
    }
    writer.replace(folder.path / "missing" / "b", "b", DiskWriter::OnFailure::KeepFile, note("b"));
    writer.wait();
    EXPECT_EQ(readFile(file), "200");
    // Waiting finishes the jobs but hands over no result; that takes a call of deliverResults.
    EXPECT_EQ(told, "");
    writer.deliverResults();
    EXPECT_EQ(told, "1 99 198 b! ");
    writer.deliverResults();
    EXPECT_EQ(told, "1 99 198 b! ") << "once";
}

TEST_F(DiskWriterTest, AFailedReplacementTakesTheEarlierContentAwayWhenAskedTo) {
    // A folder in a file's place cannot be replaced, but an empty one can be removed.
    for (const auto onFailure : {DiskWriter::OnFailure::KeepFile, DiskWriter::OnFailure::RemoveFile}) {
        const std::filesystem::path file = folder.path / "in the way";
        // The folder remains from the first round, and creating one that already exists is no
        // error.
        std::filesystem::create_directory(file);
        DiskWriter writer;
        writer.replace(file, "new", onFailure, note("new"));
        writer.wait();
        writer.deliverResults();
        EXPECT_EQ(told, "new! ");
        EXPECT_EQ(std::filesystem::exists(file), onFailure == DiskWriter::OnFailure::KeepFile);
        told.clear();
    }
}

TEST_F(DiskWriterTest, ItsEndFinishesEveryJobButTellsOfNone) {
    {
        DiskWriter writer;
        for (int number = 0; number < 50; ++number) {
            writer.replace(folder.path / std::to_string(number), "kept", DiskWriter::OnFailure::KeepFile,
                           note("told"));
        }
    }
    for (int number = 0; number < 50; ++number) {
        EXPECT_EQ(readFile(folder.path / std::to_string(number)), "kept") << number;
    }
    EXPECT_EQ(told, "");
}

TEST(TimerTest, ATaskWaitsForItsClockAndAClockSetBackDelaysNothing) {
    support::TemporaryFolder folder;
    std::time_t now = 1000;
    std::string ran;
    {
        Services services({.writableFolder = folder.path, .clock = [&] { return now; }});
        services.after(3, [&] { ran += "late "; });
        services.after(1, [&] {
            ran += "early ";
            services.after(0, [&] { ran += "next "; });
        });
        // The tasks are due at 1003 and 1001. The one added with no delay while "early" runs waits
        // for the next call, so it comes at the second 1001 and not in the same pass.
        for (const std::time_t time : {1000, 1001, 1001, 1002, 1003}) {
            now = time;
            services.runDueTasks();
            ran += "| ";
        }
        EXPECT_EQ(ran, "| early | next | | late | ");

        ran.clear();
        services.after(5, [&] { ran += "after a change of the clock"; });
        // The task was due at 1008, far ahead of a clock that now says 10, but it must run at once
        // and not wait for the clock to catch up.
        now = 10;
        services.runDueTasks();
        EXPECT_EQ(ran, "after a change of the clock");
        ran.clear();
        services.after(60, [&] { ran += "never"; });
    }
    EXPECT_EQ(ran, "");
}

TEST(LanguageTest, TheFirstVariableThatIsSetDecides) {
    ::setenv("LANGUAGE", "", 1);
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "it_IT.UTF-8", 1);
    // An empty LC_ALL counts as not set, so LANG decides and gives "it". A code of three letters
    // is not cut to two but falls back to "en".
    for (const auto& [value, language] :
         {std::pair{"", "it"}, {"ru_RU.UTF-8", "ru"}, {"C", "en"}, {"fur_IT", "en"}}) {
        ::setenv("LC_ALL", value, 1);
        EXPECT_EQ(languageOfEnvironment(), language) << value;
    }
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        using httplib::Request;
        using httplib::Response;
        const auto redirect = [](const Request& in, Response& out) {
            out.set_redirect(in.get_param_value("to"));
        };
        server.Get("/moved", redirect).Post("/moved", redirect);
        server.Get("/page", [](const Request&, Response& out) { out.body = "page"; });
        server.Get("/huge", [](const Request&, Response& out) { out.body.assign(17 << 20, 'x'); });
        server.Get("/never", [this](const Request&, Response&) { released.wait(); });
        server.Post("/echo", [](const Request& in, Response& out) {
            out.body = in.get_header_value("token") + in.get_header_value("smuggled") + in.body;
        });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is known and valid by the
        // time a test uses it.
        listening = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    }
    ~HttpTest() override {
        // The order matters. The client must go while "/never" is still blocked, which shows that
        // quitting does not wait for it. The handler must then be released, or the server could
        // not finish and the destructor of listening would block.
        client.reset();
        release.set_value();
        server.stop();
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The callback refers to locals, which is sound because the loop below does not end before
        // it has run.
        client->send(std::move(request),
                     [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
                         EXPECT_EQ(std::this_thread::get_id(), mainThread);
                         answer = response;
                     });
        while (!answer) {
            std::this_thread::sleep_for(1ms);
            client->deliverResponses();
        }
        return *answer;
    }

    std::promise<void> release;
    std::future<void> released = release.get_future();
    httplib::Server server;
    // Destroyed before the server, and as the future of std::async it waits for the thread, so the
    // server outlives its use there.
    std::future<void> listening;
    std::string address;
    std::unique_ptr<HttpClient> client = makeHttpClient();
};

TEST_F(HttpTest, RequestsRunSideBySideAndQuittingWaitsForNone) {
    client->send({address + "/never"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The second header contains a line break that would start a third one. The answer "tbody"
    // holds only the token and the body, so "smuggled" did not arrive.
    EXPECT_EQ(fetch({address + "/echo", {"token: t", "other: x\r\nsmuggled: y"}, "body"}).body, "tbody");
    EXPECT_EQ(fetch({address + "/moved?to=/page"}).body, "page");
    EXPECT_TRUE(client->isWaiting());
}

TEST_F(HttpTest, WhatIsUnsafeFails) {
    // The cases are a file address, a redirect to one, a redirected request with a body and an
    // answer of 17 MiB. Each must fail and leave no partial body.
    for (const HttpRequest& request : {HttpRequest{"file:///etc/passwd"},
                                       {address + "/moved?to=file:///etc/passwd"},
                                       {address + "/moved?to=/page", {}, "body"},
                                       {address + "/huge"}}) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

} // namespace
} // namespace engine
