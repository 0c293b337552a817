#include "Measures.h"
#include "Sections.h"
#include "ServerClient.h"
#include "Wire/Names.h"
#include "protocol/Secrets.h"
#include "rules/Calendar.h"
#include "support/HandWrittenClient.h"
#include "support/ServerProgram.h"
#include "support/TestServer.h"

#include <sys/resource.h>

#include <future>
#include <thread>

namespace bench {
namespace {

constexpr int fewPlayers = 1'000;
constexpr int manyPlayers = 100'000;
constexpr int clients = 32;
constexpr int visitsAlone = 60;
constexpr int visitsInCrowd = 30;

constexpr double latencyLimit = 50;
constexpr double slowdownLimit = 5;
constexpr double memoryLimit = 150;

// A crowd of clients that are all connected at once, each at a steady pace.
constexpr int crowdClients = 1'000;
constexpr double crowdRate = 2'000; // Requests a second, of them all.
constexpr int requestsInCrowd = 20; // Of each client while all are sending, at each rate.
// Rates tried one after the other, until the 99th percentile passes its limit.
constexpr std::array ratesToTry{crowdRate, 3'000., 4'000., 6'000., 8'000., 12'000.};

// Connections that send a byte every two seconds and never finish a request, beside ordinary clients.
constexpr int slowConnections = 1'000;
constexpr auto slowPace = std::chrono::seconds(2);
constexpr int visitsBesideSlow = 10;
constexpr double latencyBesideSlowLimit = 200;

// Everyone plays in English and has played this week, which is the worst case for the rankings. Each has ten
// games, fifty words, a link, a finished match and a token.
constexpr std::string_view history = R"(
    PRAGMA cache_size = -500000;
    BEGIN;
    CREATE TEMP TABLE numbers AS
        WITH RECURSIVE counter(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM counter WHERE n < 49) SELECT n FROM counter;
    CREATE TEMP VIEW people AS SELECT id FROM players WHERE id >= {first};
    UPDATE players SET stones = 100000, active_at = {now} - id WHERE id >= {first};
    INSERT INTO games SELECT NULL, id, 'en', 4, abs(random() % (5 + id % 60)) * 10, 60, n < 3, {now},
        (SELECT json_group_array(json_array({word} + n, {word} + n, 1, 0)) FROM numbers WHERE n < 12), 12, 12
        FROM numbers CROSS JOIN people WHERE n < 10;
    INSERT INTO player_words SELECT id, 'en', 4, {word} + n * 7, {word} + n * 7, 2, 1, 1, 0 FROM people CROSS JOIN numbers;
    INSERT INTO rankings SELECT player_id, 'en', 0, sum(score) FROM games GROUP BY player_id;
    INSERT INTO rankings SELECT player_id, 'en', {week}, score / 20 * 10 FROM rankings;
    INSERT INTO links SELECT id, 'fb', id, id || '@example.org', '' FROM people;
    INSERT INTO sessions (player_id, opened_at, used_at, token_hash, reply)
        SELECT id, {now}, {now}, hex(randomblob(32)), hex(randomblob(200)) FROM people;
    INSERT INTO rooms (sender_id, receiver_id, language, letters, stage, seed1, seed2, seed3)
        SELECT id, id - 1, 'en', 4, 15, 1, 2, 3 FROM people WHERE id > {first};
    COMMIT;
)";

struct Measurement {
    Timings alone;
    std::vector<double> crowded;
    double requestsPerSecond = 0;
    double peakMegabytes = 0;
};

// Times of many requests, and how many of them left in a second.
struct Load {
    std::vector<double> times;
    double requestsPerSecond = 0;
    // Clients whose request went unanswered, as happens to some when the server cannot keep up.
    int failedClients = 0;
};

// The server program on a database with that many players, every word list read once.
struct ServedDatabase {
    explicit ServedDatabase(int players);

    support::TestServer database;
    Population population;
    support::ServerProgram program;
    int port = 0;
};

Population populate(support::TestServer& server, int players) {
    server.stop();
    const auto englishList = [&](const char* value) {
        return static_cast<int>(server.number(
            fmt::format("SELECT {} FROM word_lists WHERE language = 'en' AND letters = 4", value)));
    };
    const Population population{.firstPlayer = 2,
                                .players = players,
                                .firstWord = englishList("first_id"),
                                .words = englishList("last_id - first_id + 1")};
    std::string accounts = "BEGIN;";
    for (int id = population.firstPlayer; id < population.firstPlayer + players; ++id) {
        accounts += fmt::format("INSERT INTO players (id, nickname, service_hash, registered_at, active_at) "
                                "VALUES ({0}, 'Player{0}', '{1}', 0, 0);",
                                id, server::hashOf(fmt::format("id-Player{}", id)));
    }
    server.sql(accounts + "COMMIT");
    const std::time_t now = std::time(nullptr);
    server.sql(fmt::format(fmt::runtime(history), fmt::arg("first", population.firstPlayer),
                           fmt::arg("now", now), fmt::arg("word", population.firstWord),
                           fmt::arg("week", server::weekOf(now))));
    // On the disk before the clock starts, as a database that has grown over months would be.
    server.sql("PRAGMA synchronous = FULL; UPDATE players SET wins = 1 WHERE id = 2; PRAGMA wal_checkpoint");
    return population;
}

Timings play(int port, const Population& population, unsigned seed, int visits) {
    ServerClient client(port, population, seed);
    for (int visit = 0; visit < visits; ++visit) {
        client.visit();
    }
    return client.timings();
}

// So that the memory figure includes every word list.
void downloadAllLists(int port) {
    support::TestPlayer visitor(port);
    visitor.send("get_tmp_token", "");
    for (const std::string_view language : backend::languageCodes) {
        for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
            visitor.send("get_dictionary", R"("language":"{}","letters":{})", language, letters);
        }
    }
}

// Each client plays its own way; their times are put together.
Load together(unsigned clients, const std::function<Timings(unsigned seed)>& play) {
    const Clock::time_point start = Clock::now();
    std::vector<std::future<Timings>> playing;
    for (unsigned seed = 1; seed <= clients; ++seed) {
        playing.push_back(std::async(std::launch::async, play, seed));
    }
    Load load;
    for (std::future<Timings>& client : playing) {
        for (const auto& [action, times] : client.get()) {
            load.times.insert(load.times.end(), times.begin(), times.end());
        }
    }
    load.requestsPerSecond = 1000 * load.times.size() / millisecondsSince(start);
    return load;
}

Load crowd(int port, const Population& population, unsigned clients, int visits) {
    return together(clients, [&](unsigned seed) { return play(port, population, seed, visits); });
}

// Each client sends its requests at an even pace. The clients set out one after another over the time that
// each takes for its share, so that they are at every step of their visits at once, like people. Only the
// requests due while all of them are sending are timed.
Load pacedCrowd(int port, const Population& population, double rate) {
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(crowdClients / rate));
    const Clock::duration share = interval * requestsInCrowd;
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);
    const std::pair window{start + share, start + 2 * share};
    std::atomic<int> failedClients = 0;
    Load load = together(crowdClients, [&](unsigned seed) {
        ServerClient client(port, population, seed);
        client.pace(start + share * seed / crowdClients, interval, 2 * requestsInCrowd, window);
        try {
            while (true) {
                client.visit();
            }
        } catch (const ServerClient::Finished&) {
        } catch (const std::runtime_error& failure) {
            if (failedClients++ == 0) {
                fmt::print(stderr, "drubo7-bench: the first client left unanswered: {}\n", failure.what());
            }
        }
        return client.timings();
    });
    load.failedClients = failedClients;
    load.requestsPerSecond =
        1000 * load.times.size() / std::chrono::duration<double, std::milli>(share).count();
    return load;
}

ServedDatabase::ServedDatabase(int players)
    : population(populate(database, players)),
      program(support::ServerProgram::onDatabase(database.settings().databaseFile)),
      port(program.readPort()) {
    downloadAllLists(port);
}

Measurement measure(const ServedDatabase& served) {
    Measurement measurement{.alone = play(served.port, served.population, 0, visitsAlone)};
    Load load = crowd(served.port, served.population, clients, visitsInCrowd);
    measurement.crowded = std::move(load.times);
    measurement.requestsPerSecond = load.requestsPerSecond;
    measurement.peakMegabytes = peakMegabytes(served.program.processId());
    return measurement;
}

void measureFirstStart(Report& report) {
    report.heading("The server's first start, on a new database");
    const Clock::time_point start = Clock::now();
    const support::TestServer server;
    report.add({"until the game can go on", "ms", millisecondsSince(start)});
    support::TestPlayer(server.port()).send("get_tmp_token", "");
    report.add({"until the first reply", "ms", millisecondsSince(start)});
}

// Keeps that many connections open, each sending the next byte of a request that never ends every two
// seconds, and connecting again once it is dropped. Watches the server's memory meanwhile.
class SlowConnections {
public:
    SlowConnections(int port, pid_t server) : port(port), server(server) {
        for (int count = 0; count < slowConnections; ++count) {
            connections.emplace_back(port);
        }
        sending = std::jthread([this](const std::stop_token& stop) { trickle(stop); });
    }

    double largestMegabytes() const { return largest; }

private:
    void trickle(const std::stop_token& stop) {
        const std::string request = support::handWrittenPost("get_tmp_token", "", std::string(100'000, ' '));
        constexpr int mostRounds = 1'000;
        for (std::size_t round = 0; round < mostRounds && !stop.stop_requested(); ++round) {
            for (support::HandWrittenClient& connection : connections) {
                if (stop.stop_requested()) {
                    return;
                }
                if (connection.isDropped()) {
                    connection = support::HandWrittenClient(port);
                }
                connection.send(request.substr(round % request.size(), 1));
                std::this_thread::sleep_for(slowPace / slowConnections);
            }
            largest = std::max<double>(largest, megabytes(server));
        }
    }

    const int port;
    const pid_t server;
    std::vector<support::HandWrittenClient> connections;
    std::atomic<double> largest = 0;
    std::jthread sending;
};

// Each client of this process and each connection of the server holds a descriptor.
void allowAllDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void measureCrowd(Report& report, const ServedDatabase& served) {
    std::optional<double> passingRate;
    for (const double rate : ratesToTry) {
        Load load;
        const double busy = loadDuring(served.program.processId(),
                                       [&] { load = pacedCrowd(served.port, served.population, rate); });
        const double slowest = percentile(load.times, 99);
        const bool isLimited = rate == crowdRate;
        report.add({fmt::format("99th percentile, {:.0f} requests/s asked", rate), "ms", slowest,
                    std::nullopt, isLimited ? std::optional(latencyLimit) : std::nullopt});
        report.add({fmt::format("requests answered, {:.0f}/s asked", rate), "/s", load.requestsPerSecond});
        report.add({fmt::format("clients left unanswered, {:.0f}/s asked", rate), "",
                    1.0 * load.failedClients, std::nullopt, isLimited ? std::optional(0.0) : std::nullopt});
        report.add({fmt::format("the server's processor, {:.0f}/s asked", rate), "%", busy});
        // An unanswered request is slower than any limit.
        if (slowest > latencyLimit || load.failedClients > 0) {
            passingRate = rate;
            break;
        }
    }
    if (passingRate) {
        report.add({"the rate at which the 99th percentile passes 50 ms", "/s", *passingRate});
    } else {
        report.add({"the 99th percentile stays under 50 ms up to", "/s", ratesToTry.back()});
    }
}

void measureBesideSlowConnections(Report& report, const ServedDatabase& served, double ordinaryLatency) {
    const pid_t server = served.program.processId();
    const double memoryBefore = megabytes(server);
    const SlowConnections slow(served.port, server);
    const Load load = crowd(served.port, served.population, clients, visitsBesideSlow);
    report.add(
        {"99th percentile", "ms", percentile(load.times, 99), ordinaryLatency, latencyBesideSlowLimit});
    report.add({"the server's memory", "MB", slow.largestMegabytes(), memoryBefore, memoryLimit});
}

} // namespace

void measureServer(Report& report) {
    allowAllDescriptors();
    measureFirstStart(report);
    report.heading(fmt::format("The server with {} players and {} clients; the baseline has {} players",
                               manyPlayers, clients, fewPlayers));
    const Measurement few = measure(ServedDatabase(fewPlayers));
    const ServedDatabase served(manyPlayers);
    const Measurement many = measure(served);
    report.add({"median", "ms", percentile(many.crowded, 50), percentile(few.crowded, 50)});
    report.add(
        {"99th percentile", "ms", percentile(many.crowded, 99), percentile(few.crowded, 99), latencyLimit});
    report.add({"requests", "/s", many.requestsPerSecond, few.requestsPerSecond});
    report.add({"peak memory", "MB", many.peakMegabytes, few.peakMegabytes, memoryLimit});

    report.heading("The median of each action for one client; the two that count a rank have no limit");
    for (const auto& [action, times] : many.alone) {
        const double baseline = percentile(few.alone.at(action), 50);
        const bool countsRank = action == "get_leaderboard" || action == "get_user_statistic";
        report.add({action, "ms", percentile(times, 50), baseline,
                    countsRank ? std::nullopt : std::optional(slowdownLimit * baseline)});
    }

    report.heading(fmt::format("{} clients connected at once, each at an even pace, on {} players",
                               crowdClients, manyPlayers));
    measureCrowd(report, served);

    report.heading(
        fmt::format("{} clients beside {} connections that send a byte every {} s; the baseline is "
                    "without them",
                    clients, slowConnections, slowPace.count()));
    measureBesideSlowConnections(report, served, percentile(many.crowded, 99));
}

} // namespace bench
