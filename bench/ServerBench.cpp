#include "Measures.h"
#include "Sections.h"
#include "ServerClient.h"
#include "Wire/Names.h"
#include "protocol/Secrets.h"
#include "rules/Calendar.h"
#include "support/ServerProgram.h"
#include "support/TestServer.h"

#include <future>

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

Population populate(const support::TestServer& server, int players) {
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

Measurement measure(int players) {
    support::TestServer database;
    database.stop();
    const Population population = populate(database, players);
    support::ServerProgram program = support::ServerProgram::onDatabase(database.settings().databaseFile);
    const int port = program.readPort();
    downloadAllLists(port);

    Measurement measurement{.alone = play(port, population, 0, visitsAlone)};
    const Clock::time_point start = Clock::now();
    std::vector<std::future<Timings>> crowd;
    for (unsigned seed = 1; seed <= clients; ++seed) {
        crowd.push_back(std::async(std::launch::async, play, port, population, seed, visitsInCrowd));
    }
    for (std::future<Timings>& client : crowd) {
        for (const auto& [action, times] : client.get()) {
            measurement.crowded.insert(measurement.crowded.end(), times.begin(), times.end());
        }
    }
    measurement.requestsPerSecond = 1000 * measurement.crowded.size() / millisecondsSince(start);
    measurement.peakMegabytes = peakMegabytes(program.processId());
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

} // namespace

void measureServer(Report& report) {
    measureFirstStart(report);
    report.heading(fmt::format("The server with {} players and {} clients; the baseline has {} players",
                               manyPlayers, clients, fewPlayers));
    const Measurement few = measure(fewPlayers);
    const Measurement many = measure(manyPlayers);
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
}

} // namespace bench
