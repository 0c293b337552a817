/*
 * Tests how finished games wait on disk until the server has taken them, at two levels. The first
 * fixture works on the outbox alone in a temporary folder, where each new Outbox stands for
 * another run of the program and finds only what the disk holds. The second drives the client
 * through sign-ins, lost replies and refusals, and checks which upload is in flight, whose it is
 * and what its file says. Writes go through a disk writer, so a test that looks at files or at the
 * outcome of a save while its outbox lives has to let the writer finish first.
 */
#include "AWS/BackEnd/Outbox.h"
#include "backend/support/Client.h"
#include "services/DiskWriter.h"
#include "services/Files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace backend {
namespace {

// The outbox's folder and the file that older versions kept, read afresh as by each run.
class OutboxFilesTest : public testing::Test {
protected:
    // The writer is shared by every Outbox of a test, while the keys and counts are built anew
    // from the folder and the former file.
    Outbox read() { return Outbox(writer, folder, former); }

    // Each upload belongs to player 7 and changes the skips by 1, so the sum of waiting skips
    // tells how many uploads were read. The json is the tail of a request without its opening
    // brace, the same form that the entries of the former file hold under "request".
    static Upload upload(const std::string& key) {
        return {.key = key, .playerId = 7, .json = R"("score":10 })", .aidChange = {.skips = 1}};
    }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            found.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, but ElementsAre compares in order. The numbers
        // are padded with zeros, so sorting by text also sorts them by number.
        std::ranges::sort(found);
        return found;
    }

    // The file must hold at least the given number of bytes: with fewer, the unsigned subtraction
    // wraps around and substr() returns the whole text, uncut.
    static void cut(const fs::path& file, std::size_t bytes) {
        const std::string text = engine::readFile(file).value();
        engine::replaceFile(file, text.substr(0, text.size() - bytes));
    }

    // The order of these members matters: folder and former are made from home.path, so home comes
    // first, and the writer, being last, is destroyed before the folder that it writes to.
    support::TemporaryFolder home;
    const fs::path folder = home.path / "outbox";
    const fs::path former = home.path / "outbox.json";
    engine::DiskWriter writer;
};

TEST_F(OutboxFilesTest, DamageToOneUploadLosesThatOneAloneAndWhatIsSetAsideStays) {
    {
        Outbox outbox = read();
        for (const char* key : {"a", "b", "c", "d"}) {
            outbox.add(upload(key));
        }
        // Takes the fourth file away again, so the names below show both that numbers count up
        // from 1 and that a removal reaches the disk. No wait() follows, so the test relies on the
        // writes being done once the outbox has gone out of scope.
        outbox.remove("d");
    }
    ASSERT_THAT(names(), ElementsAre("000000000001.json", "000000000002.json", "000000000003.json"));
    cut(folder / "000000000002.json", 3);
    // A save that a kill stopped midway leaves its draft, which holds nothing that its upload's file lacks.
    engine::replaceFile(folder / "000000000001.json.Xy12Ab", "{\"key\":");
    {
        Outbox outbox = read();
        EXPECT_EQ(outbox.keys(), (std::vector<std::string>{"a", "c"}));
        EXPECT_EQ(outbox.unread().damaged, 1);
        // One skip each from "a" and "c"; the change that belongs to the damaged "b" is not
        // counted.
        EXPECT_EQ(outbox.waitingAidChange(7).skips, 2);
    }
    // Reading has cleared the draft away, and has renamed the damaged file rather than deleted it,
    // so its remaining text can still be looked at.
    EXPECT_THAT(names(), ElementsAre("000000000001.json", "000000000002.json.damaged", "000000000003.json"));

    // A second damage under the same name is set aside beside the first.
    engine::replaceFile(folder / "000000000002.json", "{}");
    // "{}" is valid JSON but holds no upload, and that counts as damage too.
    EXPECT_EQ(read().unread().damaged, 1);
    EXPECT_EQ(engine::readFile(folder / "000000000002.json.damaged.2"), "{}");
    EXPECT_THAT(engine::readFile(folder / "000000000002.json.damaged").value(), HasSubstr(R"("key":"b")"));
    // A file that was set aside is not counted again, so each damage is reported by one run only.
    EXPECT_EQ(read().unread().damaged, 0);
}

TEST_F(OutboxFilesTest, AFileThatCannotBeReadStaysAndKeepsItsName) {
    {
        Outbox outbox = read();
        outbox.add(upload("a"));
        outbox.add(upload("b"));
    }
    // Such as a file that an earlier run as another user has made.
    fs::remove(folder / "000000000002.json");
    // A directory under the file's name cannot be read as a file by any user, whereas one without
    // read permission would still open for root.
    fs::create_directory(folder / "000000000002.json");
    Outbox outbox = read();
    EXPECT_EQ(outbox.unread().unreadable, 1);
    EXPECT_EQ(outbox.unread().firstUnreadable, folder / "000000000002.json");
    EXPECT_EQ(outbox.keys(), (std::vector<std::string>{"a"}));
    // Number 2 is still taken by what could not be read, so "c" has to become number 3. Taking the
    // number after the readable "a" would aim the write at the entry that must stay.
    outbox.add(upload("c"));
    outbox.remove("a");
    // This outbox is still alive, so the adding and the removal may not have reached the folder
    // before the writer is done.
    writer.wait();
    EXPECT_THAT(names(), ElementsAre("000000000002.json", "000000000003.json"));
    EXPECT_TRUE(fs::is_directory(folder / "000000000002.json"));
}

TEST_F(OutboxFilesTest, TheFormerSingleFileIsMovedOverOnceWithEveryWholeUploadInIt) {
    // Builds one entry as the former file held it. The doubled braces are fmt's way of writing a
    // single one, and the request is a string within the JSON, hence its escaped quotes.
    const auto entry = [](const char* key) {
        return fmt::format(
            R"({{"key":"{}", "action":"send_game", "player_id":7, "request":"\"score\":10 }}", )"
            R"("room_id":0, "stage":0, "seconds":5, "words_in_45":1, "words_found":1, )"
            R"("skips":1, "hints":0, "solves":0}})",
            key);
    };
    const std::string whole =
        fmt::format("{{\"uploads\":[\n{},\n{},\n{}\n]}}\n", entry("a"), entry("b"), entry("c"));
    // Cut short by its last bytes, or within its last upload.
    const std::pair<std::size_t, std::vector<std::string>> cases[]{
        {0, {"a", "b", "c"}},
        {3, {"a", "b", "c"}},
        {20, {"a", "b"}},
    };
    // The text ends with a newline, "]}" and another newline, 4 bytes after the last entry. Losing
    // 3 bytes therefore leaves all three entries whole. Losing 20 takes 16 bytes from the entry of
    // "c", which then breaks off within "hints", so only "a" and "b" are left.
    for (const auto& [lost, expected] : cases) {
        SCOPED_TRACE(lost);
        // Uploads that the case before moved into the folder would be read along with the new
        // ones, and its set-aside file would spoil the check for ".damaged" below.
        fs::remove_all(folder);
        fs::remove(former.string() + ".damaged");
        engine::replaceFile(former, whole.substr(0, whole.size() - lost));
        Outbox outbox = read();
        EXPECT_EQ(outbox.keys(), expected);
        // Damage means a lost upload: a file that lacks just its closing brackets gives all three
        // and is not set aside.
        EXPECT_EQ(outbox.unread().damaged, expected.size() < 3 ? 1 : 0);
        EXPECT_FALSE(fs::exists(former));
        EXPECT_EQ(fs::exists(former.string() + ".damaged"), expected.size() < 3);
        // The second run finds no former file and takes the uploads from the folder, so none is
        // there twice.
        EXPECT_EQ(read().keys(), expected) << "once";
    }

    // One that cannot be read waits where it is for a run that can.
    fs::remove_all(folder);
    // The name is free, as the last case has moved the former file away. The directory again plays
    // a file that cannot be read.
    fs::create_directory(former);
    EXPECT_EQ(read().unread().unreadable, 1);
    EXPECT_TRUE(fs::is_directory(former));
}

TEST_F(OutboxFilesTest, AnUploadThatCannotBeWrittenIsKeptForThisRun) {
    fs::remove_all(folder);
    // A plain file where the folder should be makes each write into it fail.
    engine::replaceFile(folder, "in the folder's place");
    Outbox outbox = read();
    outbox.add(upload("a"));
    EXPECT_TRUE(outbox.isBeingSaved("a"));
    EXPECT_FALSE(outbox.isUnsaved("a")) << "not known yet";
    // The outcome takes two steps: wait() lets the write come to its end, and deliverResults()
    // tells the outbox. Until the second, the upload counts as being saved, even if the write has
    // failed already.
    writer.wait();
    writer.deliverResults();
    EXPECT_FALSE(outbox.isBeingSaved("a"));
    EXPECT_TRUE(outbox.isUnsaved("a"));
    EXPECT_EQ(outbox.keys(), (std::vector<std::string>{"a"}));
}

// The server client with its outbox, signed in as the guest 7.
class OutboxTest : public testing::Test, protected Client {
protected:
    OutboxTest() { logIn(); }

    // Hands a game over, and returns its key.
    std::string playGame() {
        // sendGame() turns down a game in which no word was played, so each game needs a word of
        // its own.
        playWord();
        backEnd.sendGame({.score = 10});
        return backEnd.getNewestUpload();
    }

    // As the disk has it now, whatever the disk writer still has to do.
    std::string fileOf(const std::string& key) {
        // Searches the text of the files, since their names are numbers and say nothing of the
        // key. A file that can't be read counts as empty, and the result is empty if no file holds
        // the key.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path / "outbox")) {
            if (std::string text = engine::readFile(entry.path()).value_or("");
                text.find(key) != std::string::npos) {
                return text;
            }
        }
        return "";
    }

    // Goes through a whole change of account: logout, connection, sign-in and the second after it.
    void signInAs(std::string_view request, int playerId, bool isNew = false) {
        // Has to be asked before logOut(), which gives up the request that is out. That request
        // still gets its 503 below, so that the next reply answers the new connection and not the
        // old request.
        const bool givesUp = backEnd.isBusy();
        backEnd.logOut();
        if (givesUp) {
            http.respond({.status = 503});
        }
        reply(R"({"token":"temporary"})");
        if (request == "login_by_gp") {
            backEnd.loginByGP("Ann", "g1", "");
        } else {
            backEnd.loginAsAnon("Guest", "");
        }
        reply(fmt::format(R"({{"user_id":{}, "nickname":"Ann", "token":"t{}", "is_new":{}, "stones":1000,
                              "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2}})",
                          playerId, playerId, isNew ? 1 : 0));
        // Gives the outbox its turn to send, so that callers can check at once which upload is in
        // flight.
        letTimePass(1);
    }

    // The 5 seconds have to cover the pause before the request is sent again, as the next 503
    // needs a request to answer. The 25th loss in a row makes the client give the request up.
    void loseReplies(int count) {
        for (int failure = 0; failure < count; ++failure) {
            http.respond({.status = 503});
            letTimePass(5);
        }
    }
};

TEST_F(OutboxTest, AGamePlayedBeforeAnySignInBelongsToTheFirstAccountItIsSentFor) {
    backEnd.logOut();
    game.takeCalls();
    const std::string key = playGame();
    // fileOf() reads the disk as it stands, so the save has to be through first.
    settle();
    EXPECT_THAT(fileOf(key), HasSubstr(R"("player_id":0)"));
    std::string fileAsItGoes;
    // Looks at the file at the moment the request leaves. If the game went out before its new
    // owner was saved, a kill in between would leave a game on disk that belongs to nobody and
    // could go for another account.
    http.watch = [&](const engine::HttpRequest& request) {
        if (request.url.find("send_game") != std::string::npos) {
            fileAsItGoes = fileOf(key);
        }
    };
    reply(R"({"token":"temporary"})");
    backEnd.loginAsAnon("Guest7", "");
    reply(R"({"user_id":7, "nickname":"Guest7", "token":"t1", "stones":1000, "bonus_skip_count":5,
              "bonus_hint_count":4, "bonus_solve_count":2})");
    letTimePass(1);
    ASSERT_EQ(backEnd.getUploadInFlight(), key);
    EXPECT_THAT(fileAsItGoes, HasSubstr(R"("player_id":7)")) << "on the disk before it goes";
    // The watcher refers to local variables, while http belongs to the fixture and outlives them.
    http.watch = {};

    // Its reply lost, another account signs in: the game waits for its own player.
    signInAs("login_by_gp", 8);
    // Sending has tied the game to player 7, so it stays on the disk while 8 is signed in, and
    // goes as soon as 7 is back.
    EXPECT_EQ(backEnd.getUploadInFlight(), "");
    EXPECT_EQ(backEnd.countWaitingUploads(), 1u);
    signInAs("login_as_anon", 7);
    EXPECT_EQ(backEnd.getUploadInFlight(), key);
}

TEST_F(OutboxTest, AMergeGivesTheGuestsGamesToTheAccountThatTakesItInAndADeletionDropsThem) {
    for (const bool merges : {true, false}) {
        SCOPED_TRACE(merges ? "merges" : "deletes");
        signInAs("login_as_anon", 7);
        const std::string key = playGame();
        // Its reply lost, the player signs in with a new game-service account.
        signInAs("login_by_gp", 9, true);
        // A sign-in alone hands nothing over: the guest's game stays behind until the merge or the
        // deletion has been answered.
        ASSERT_EQ(backEnd.getUploadInFlight(), "");
        if (merges) {
            backEnd.migrateUser("Guest7", 9, "");
        } else {
            backEnd.deleteAnon("Guest7");
        }
        reply(R"({"user_id":9, "nickname":"Ann", "token":"t9", "stones":1000, "bonus_skip_count":5,
                  "bonus_hint_count":4, "bonus_solve_count":2})");
        letTimePass(1);
        EXPECT_EQ(backEnd.getUploadInFlight(), merges ? key : "");
        EXPECT_EQ(backEnd.countWaitingUploads(), merges ? 1u : 0u);
        EXPECT_THAT(fileOf(key), HasSubstr(merges ? R"("player_id":9)" : ""));
        if (merges) {
            // Ends the merged upload, so that the second round starts with an empty outbox and its
            // count of 0 is due to the deletion alone.
            reply(R"({"stones":1010, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
        }
        game.takeCalls();
    }
}

TEST_F(OutboxTest, TheGamesOfAGuestThatTheServerHasLostGoForTheGuestThatReplacesIt) {
    const std::string key = playGame();
    signInAs("login_as_anon", 7);
    backEnd.logOut();
    http.respond({.status = 503});
    reply(R"({"token":"temporary"})");
    backEnd.loginAsAnon("Guest7", "");
    // This error, as the answer to a guest's sign-in, makes the client ask for a new guest instead
    // of showing an alert.
    EXPECT_EQ(respond(R"({"errors":[{"error_code":80500}]})"), "replaceGuest");
    backEnd.createAnon("", "Android");
    reply(R"({"user_id":12, "nickname":"Guest12", "token":"t12", "stones":1000, "bonus_skip_count":5,
              "bonus_hint_count":4, "bonus_solve_count":2})");
    letTimePass(1);
    EXPECT_EQ(backEnd.getUploadInFlight(), key);
    // The file has been rewritten from player 7 to 12, and still says that a guest played the
    // game.
    EXPECT_THAT(fileOf(key), HasSubstr(R"("player_id":12, "by_guest":1)"));
}

TEST_F(OutboxTest, TheQuietTryGoesOnWhenAnotherRequestIsOutAsItFallsDue) {
    playGame();
    loseReplies(25);
    ASSERT_FALSE(backEnd.isBusy());
    const std::size_t sent = http.sent.size();
    // With the 5 seconds after the last loss, 55 have passed since the upload was given up, so its
    // next try is close but not yet due.
    letTimePass(50);
    // Out when the try falls due, and given up without an answer.
    ASSERT_TRUE(backEnd.getWordDefinition(1));
    // Takes the clock to 65 seconds, past the moment of the try, while the definition keeps the
    // client busy.
    letTimePass(10);
    loseReplies(25);
    ASSERT_FALSE(backEnd.isBusy());
    letTimePass(60);
    ASSERT_TRUE(backEnd.isBusy());
    EXPECT_THAT(http.sent.back().url, HasSubstr("send_game"));
    // The 25 attempts at the definition and one of the upload: a try that found the client busy is
    // put off, not dropped, and sends nothing extra.
    EXPECT_EQ(http.sent.size(), sent + 26);
}

TEST_F(OutboxTest, AGameRefusedForGoodIsToldAsSuchAndTheNextGoesAtOnce) {
    const std::string first = playGame();
    const std::string second = playGame();
    const std::string third = playGame();
    ASSERT_EQ(backEnd.getUploadInFlight(), first);
    // The refused game leaves the outbox, so the second goes a second later instead of after the
    // minute that follows other failures.
    EXPECT_EQ(respond(R"({"errors":[{"error_code":80700}]})"),
              "refusedUpload(" + first + ") failed(send_game)");
    letTimePass(1);
    ASSERT_EQ(backEnd.getUploadInFlight(), second);

    // One that the player has left behind brings no popup, whatever its answer.
    loseReplies(5);
    EXPECT_EQ(game.takeCalls(), "");
    // Unlike the code above, this one keeps the game: two still wait, and after a minute the
    // second is tried again ahead of the third.
    EXPECT_EQ(respond(R"({"errors":[{"error_code":80601}]})"), "failed(send_game)");
    EXPECT_EQ(backEnd.countWaitingUploads(), 2u);
    letTimePass(60);
    ASSERT_EQ(backEnd.getUploadInFlight(), second);
    reply(R"({"stones":1010, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
    letTimePass(1);
    // The player's last game is awaited, and its troubles are told.
    ASSERT_EQ(backEnd.getUploadInFlight(), third);
    // For the newest upload the third loss in a row brings the popup, whereas five losses of an
    // older one brought none.
    loseReplies(3);
    EXPECT_EQ(game.takeCalls(), "popup");
}

TEST_F(OutboxTest, AnUploadThatTheServerHasNotHadTheTimeForIsKeptQuietlyAndPaidLater) {
    const std::pair<std::string, std::function<void()>> uploads[]{
        {"send_game", [this] { backEnd.sendGame({.score = 10}); }},
        {"send_multiplayer_game", [this] { backEnd.sendMultiplayerGame(1, 2, 3, {.score = 10}); }},
    };
    for (const auto& [action, send] : uploads) {
        SCOPED_TRACE(action);
        // Whatever the sign-in or the last answer left to do.
        letTimePass(1);
        // The upload before has used up its word, so each round plays a new one.
        playWord();
        send();
        const std::string key = backEnd.getNewestUpload();
        ASSERT_EQ(backEnd.getUploadInFlight(), key);
        // The result screen waits for it, and the answer is no fault of the server's or the connection's.
        EXPECT_EQ(respond(R"({"errors":[{"error_code":20103}]})"),
                  "postponedUpload(" + key + ") failed(" + action + ")");
        EXPECT_EQ(backEnd.countWaitingUploads(), 1u);
        letTimePass(55);
        // Together with the next step this pins the pause between 55 and 60 seconds. The same key
        // has to come back, as a new one would make it another upload.
        EXPECT_FALSE(backEnd.isBusy());
        letTimePass(5);
        ASSERT_EQ(backEnd.getUploadInFlight(), key) << "tried again a minute later";
        EXPECT_EQ(respond(R"({"errors":[{"error_code":20103}]})"),
                  "postponedUpload(" + key + ") failed(" + action + ")");
        letTimePass(60);
        ASSERT_EQ(backEnd.getUploadInFlight(), key);
        reply(R"({"stones":1010, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
        EXPECT_EQ(backEnd.countWaitingUploads(), 0u);
        letTimePass(1);
        // The totals that the refusals may have left stale.
        reply(R"({"stones":1010, "bonus_skip_count":5, "bonus_hint_count":4, "bonus_solve_count":2})");
        // respond() is compared with the exact calls, so those left from this round must not run
        // into the next.
        game.takeCalls();
    }
}

} // namespace
} // namespace backend
