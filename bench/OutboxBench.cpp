#include "AWS/BackEnd/Outbox.h"
#include "Sections.h"
#include "services/DiskWriter.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace bench {
namespace {

constexpr int playerId = 7;
// Uploads timed from the start of a drain: enough for a steady figure, few enough to keep the count.
constexpr int drained = 200;

// What the process has handed to write() so far.
long long bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value) {
        if (name == "wchar:") {
            return value;
        }
    }
    return 0;
}

// A game of 20 found words, as the outbox keeps it.
backend::Upload game(int number) {
    std::string words;
    for (int word = 0; word < 20; ++word) {
        words +=
            fmt::format(R"({}{{"word_id":{}, "status":1, "seconds":3}})", word == 0 ? "" : ", ", 1000 + word);
    }
    return {.key = fmt::format("bench-{:08}", number),
            .json = fmt::format(
                R"("mp_flag":0, "language":"en", "letters":5, "score":200, "words_json":[{}] }})", words),
            .aidChange = {.skips = 1}};
}

struct Drain {
    double bytesPerUpload = 0;
    double millisecondsPerUpload = 0;
};

// The first uploads of a drain of so many, each taken out once the server has it. One played before any
// sign-in is also claimed for the player, on the disk, as it goes.
Drain drain(int waiting, bool playedBeforeSignIn) {
    const support::TemporaryFolder home;
    engine::DiskWriter writer;
    {
        backend::Outbox outbox(writer, home.path / "outbox", home.path / "outbox.json");
        for (int number = 0; number < waiting; ++number) {
            backend::Upload upload = game(number);
            upload.playerId = playedBeforeSignIn ? 0 : playerId;
            outbox.add(std::move(upload));
        }
    }
    backend::Outbox outbox(writer, home.path / "outbox", home.path / "outbox.json");
    const long long bytesBefore = bytesWritten();
    std::vector<double> milliseconds;
    for (int count = 0; count < drained; ++count) {
        const auto start = std::chrono::steady_clock::now();
        const std::string key = outbox.oldestFor(playerId)->key;
        if (playedBeforeSignIn) {
            outbox.claim(key, playerId, false, {});
        }
        outbox.remove(key);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The disk writer's own thread has done the writing meanwhile, which the bytes count too.
    writer.wait();
    writer.deliverResults();
    // The disk's syncs vary with whatever else writes to it: the median tells the outbox's own share.
    std::ranges::nth_element(milliseconds, milliseconds.begin() + drained / 2);
    return {static_cast<double>(bytesWritten() - bytesBefore) / drained, milliseconds[drained / 2]};
}

} // namespace

void measureOutbox(Report& report) {
    for (const bool playedBeforeSignIn : {false, true}) {
        report.heading(playedBeforeSignIn
                           ? "The outbox's main-thread work per upload played before any sign-in as it drains"
                           : "The outbox's main-thread work per upload as waiting uploads drain");
        const Drain few = drain(1'000, playedBeforeSignIn);
        const Drain many = drain(10'000, playedBeforeSignIn);
        report.add({"bytes written, 1,000 waiting", "B", few.bytesPerUpload});
        report.add({"bytes written, 10,000 waiting", "B", many.bytesPerUpload, few.bytesPerUpload,
                    2 * few.bytesPerUpload});
        report.add({"main thread's time (median), 1,000 waiting", "ms", few.millisecondsPerUpload});
        // A write of the main thread's own, a millisecond or more, would pass a looser limit.
        report.add({"main thread's time (median), 10,000 waiting", "ms", many.millisecondsPerUpload,
                    few.millisecondsPerUpload, 2 * few.millisecondsPerUpload + 0.25});
    }
}

} // namespace bench
