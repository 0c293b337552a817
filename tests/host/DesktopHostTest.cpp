/*
 * Runs the whole game under the desktop host against a test server and checks what the host keeps
 * in its data folder and tells the player. Each run signs in while it is being built, and runs in
 * one test share the server and usually the folder, so a later run finds what an earlier one left.
 * The tests damage or remove files between runs, and then compare account ids and look for
 * notices. The journal is tested by itself, without a game.
 */
#include "desktop/DesktopHost.h"

#include "Core/EntryPoints.h"
#include "Core/GameApplication.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "desktop/DataFolder.h"
#include "support/Driver.h"
#include "support/TestServer.h"

#include <SDL_clipboard.h>
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

using namespace desktop;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

// One run of the game under the desktop host, up to its sign-in.
struct GameRun {
    // The members are built in the order of their declaration, and each needs those before it: the
    // host works on the opened folder, the driver on its profile, the application on the host.
    // Changing the declarations would change that order, whatever this list says.
    GameRun(const std::filesystem::path& data, const std::string& server, std::optional<std::string> player,
            const std::string& language = "en")
        : folder(std::get<0>(DataFolder::open(data, server))), host(*folder, std::move(player)),
          driver({.dataFolder = folder->getProfile(), .language = language}), application(host, server) {
        driver.getEngine().launch(application);
        // Connecting with the host's device id begins the sign-in, and the wait lets frames pass
        // until it is done. A failed wait is reported with EXPECT because ASSERT returns from the
        // function, which a constructor doesn't allow.
        cppConnect(host.getDeviceId());
        EXPECT_TRUE(driver.waitUntil([] { return backend::BackEnd::getInstance().isLogin(); }));
    }

    // The id comes from the shared back end and not from this object, so it has to be read while
    // this run is the current one.
    int userId() const { return backend::BackEnd::getInstance().GetCurrentUser()->userId; }

    bool showsNotice(const std::string& wanted) { return driver.showsWrapped(wanted); }

    std::unique_ptr<DataFolder> folder;
    DesktopHost host;
    support::Driver driver;
    GameApplication application;
};

class DesktopHostTest : public testing::Test {
protected:
    GameRun start(std::optional<std::string> player = "Ann", const std::string& language = "en") {
        // The braces build the run directly in the caller's place. Nothing is moved, so what the
        // members hold of one another stays valid.
        return {data.path, server.url(), std::move(player), language};
    }
    // The stream is a temporary that closes at the end of the statement, so the content is in the
    // file before the game reads it. Earlier content is replaced.
    void writeSocialFile(const std::string& content) { std::ofstream(data.path / "social.json") << content; }

    support::TestServer server{support::TestServer::Words{}};
    support::TemporaryFolder data;
};

TEST_F(DesktopHostTest, EachNameIsAnAccountThatOnlyThisMachineCanEnter) {
    // Each of these runs is a temporary that ends with its statement, before the next one opens
    // the same folder.
    const int anonymous = start(std::nullopt).userId();
    const int ann = start("Ann").userId();
    const int bob = start("Bob").userId();
    const support::TemporaryFolder elsewhere;
    // The same name on the same server, but from another folder, must lead to another account:
    // what opens Ann's account is kept in the folder, not in her name. Four different ids in the
    // set prove it.
    const int impostor = GameRun(elsewhere.path, server.url(), "Ann").userId();
    EXPECT_EQ((std::set{anonymous, ann, bob, impostor}).size(), 4u);

    EXPECT_EQ(start("Ann").userId(), ann);
    EXPECT_EQ(start(std::nullopt).userId(), anonymous);
}

TEST_F(DesktopHostTest, DamagedIdsAreMendedFromTheirCopyOrTheNewAccountIsExplained) {
    std::filesystem::path secrets;
    int ann = 0;
    {
        const GameRun run = start();
        ann = run.userId();
        secrets = run.folder->getProfile() / "protected";
    }
    // Keeps the first 30 bytes, so the file is still there but can't be read as a whole. This
    // differs from a missing file, which the next test covers.
    const auto cut = [](const std::filesystem::path& file) {
        ASSERT_TRUE(engine::replaceFile(file, engine::readFile(file).value().substr(0, 30)));
    };
    // Only the file itself is damaged here, and the run before has already ended. The copy beside
    // it brings back the same account, so there is nothing to tell the player.
    cut(secrets);
    {
        GameRun run = start();
        EXPECT_EQ(run.userId(), ann);
        run.driver.step();
        EXPECT_FALSE(run.showsNotice(text("smSignInFileLost")));
    }

    // Told in the game's popup, with every letter of the player's language.
    for (const char* language : {"fr", "ru"}) {
        SCOPED_TRACE(language);
        cut(secrets);
        cut(secrets.string() + ".copy");
        GameRun run = start("Ann", language);
        EXPECT_NE(run.userId(), ann);
        run.driver.step();
        EXPECT_TRUE(run.showsNotice(fmt::format("{}\n\n{}", text("smSignInFileLost"), secrets.string())))
            << testing::PrintToString(run.driver.texts());
        EXPECT_THAT(run.driver.getDialogs(), IsEmpty());
        // The account made in this round is the one that the next language must lose, so the
        // comparison moves on with it.
        ann = run.userId();
    }
}

TEST_F(DesktopHostTest, IdsThatHaveSignedInAndAreGoneAreToldOfOnce) {
    for (const std::optional<std::string>& player : std::vector<std::optional<std::string>>{"Ann", {}}) {
        SCOPED_TRACE(player.value_or("anonymous"));
        const support::TemporaryFolder folder;
        const auto run = [&] { return GameRun(folder.path, server.url(), player); };
        std::filesystem::path secrets;
        int first = 0;
        {
            GameRun fresh = run();
            fresh.driver.step();
            EXPECT_FALSE(fresh.showsNotice(text("smSignInFilesGone"))) << "a new profile has lost nothing";
            first = fresh.userId();
            secrets = fresh.folder->getProfile() / "protected";
        }
        // Both have to go, or the copy would restore the ids. The start that follows still differs
        // from that of a new profile, so the sign that someone has signed in before must lie
        // outside these two files.
        std::filesystem::remove(secrets);
        std::filesystem::remove(secrets.string() + ".copy");
        int second = 0;
        {
            GameRun bereft = run();
            bereft.driver.step();
            EXPECT_TRUE(
                bereft.showsNotice(fmt::format("{}\n\n{}", text("smSignInFilesGone"), secrets.string())))
                << testing::PrintToString(bereft.driver.texts());
            second = bereft.userId();
            EXPECT_NE(second, first);
        }
        // The second account's ids were saved by the run before, so this start finds them, keeps
        // the account and has no loss to report.
        GameRun again = run();
        again.driver.step();
        EXPECT_FALSE(again.showsNotice(text("smSignInFilesGone")));
        EXPECT_EQ(again.userId(), second);
    }
}

TEST_F(DesktopHostTest, SocialAccountsComeFromTheFileAndTheirFriendsAgainAtTheNextStart) {
    // Ids are given both as numbers and as strings, and either form must be read: friend "12" and
    // friend 22 both end up as text. A friend without a photo gets an empty one.
    writeSocialFile(R"({
        "facebook": {"id": 11, "name": "Ann F", "email": "ann@example.org",
                     "friends": [{"id": "12", "name": "Bob", "photo": "https://example.org/bob.png"}]},
        "twitter": {"id": "21", "name": "Ann T", "friends": [{"id": 22, "name": "Cy"}]}})");
    const auto expectFriends = [] {
        EXPECT_THAT(Singleton::getInstance().facebookFriends,
                    ElementsAre(SocialFriend{"12", "Bob", "https://example.org/bob.png"}));
        EXPECT_THAT(Singleton::getInstance().twitterFriends, ElementsAre(SocialFriend{"22", "Cy", ""}));
    };
    {
        GameRun run = start();
        Singleton& game = Singleton::getInstance();
        game.loginFacebook();
        game.loginTwitter();
        EXPECT_FALSE(game.dataLoaded) << "the answer must wait for the next frame";
        ASSERT_TRUE(run.driver.waitUntil([&] { return server.number("SELECT count(*) FROM links") == 2; }));
        EXPECT_EQ(server.number("SELECT social_id FROM links WHERE email = 'ann@example.org'"), 11);
        EXPECT_EQ(game.getFBUserName(), "Ann F");
        EXPECT_EQ(game.getTwitterName(), "Ann T");
        expectFriends();
    }
    {
        // No login is called in this run, so the friends can only come from the file being read
        // again at the start. Without the file, the start below has to go by without complaint.
        const GameRun run = start();
        expectFriends();
    }
    std::filesystem::remove(data.path / "social.json");
    EXPECT_THAT(start().driver.getDialogs(), IsEmpty());
}

TEST_F(DesktopHostTest, ASocialLoginWithoutAUsableAccountIsExplained) {
    {
        GameRun run = start("Ann", "ru");
        Singleton::getInstance().loginTwitter();
        // The login's answer comes no earlier than the next frame, so two frames pass before the
        // notice is looked for.
        run.driver.step();
        run.driver.step();
        EXPECT_TRUE(run.showsNotice(textAround("smSocialFileNoEntry", "twitter")));
        EXPECT_TRUE(run.showsNotice(text("smSocialFileHelp")));
    }
    GameRun run = start();
    // An empty content means that no file is written, which works only as the first case, since
    // the later ones leave their file behind. The id "1, \"x\": 2" begins with a digit but isn't a
    // number as a whole, and -2 shows that friends' ids are checked too.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "no \"facebook\" entry"},
        {R"({"twitter": {"id": 1, "name": "Ann"}})", "no \"facebook\" entry"},
        {R"({"facebook": )", "not a JSON object"},
        {R"({"facebook": {"id": 1}})", "needs a name"},
        {R"({"facebook": {"id": "1, \"x\": 2", "name": "Ann"}})", "as id"},
        {R"({"facebook": {"id": 1, "name": "Ann", "friends": [{"id": -2, "name": "Bob"}]}})", "as id"},
    };
    for (const auto& [content, explanation] : cases) {
        if (!content.empty()) {
            writeSocialFile(content);
        }
        // All the cases share one run, so the file has to be read anew at each login.
        Singleton::getInstance().loginFacebook();
        run.driver.step();
        run.driver.step();
        EXPECT_TRUE(run.showsNotice("Facebook")) << content;
        EXPECT_TRUE(run.showsNotice(explanation)) << content;
        EXPECT_TRUE(run.showsNotice(data.path / "social.json")) << content;
        EXPECT_EQ(Singleton::getInstance().getFBUserId(), "");
        // The tap beside the popup closes it. Otherwise the notice of one case could pass for that
        // of the next.
        run.driver.tapAt({10, 10});
        EXPECT_FALSE(run.showsNotice(explanation));
    }
}

TEST_F(DesktopHostTest, SharingUsesTheClipboardAndRatingSaysThatThereIsNoStoreInThePlayersLanguage) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        GameRun run = start("Ann", language);
        Singleton::getInstance().shareTwitter("Я набрал 120");
        run.driver.step();
        run.driver.step();
        // SDL hands over memory that the caller has to release with SDL_free, hence the deleter.
        // The Cyrillic letters check that the text passes through the clipboard undamaged.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        EXPECT_STREQ(clipboard.get(), "Я набрал 120");
        EXPECT_TRUE(run.showsNotice(fmt::format("Twitter\n\n{}\n\nЯ набрал 120", text("smOnClipboard"))));

        // The sharing notice is closed first, so that the one about the store can be seen.
        run.driver.tapAt({10, 10});
        Singleton::getInstance().rateApplication();
        run.driver.step();
        run.driver.step();
        EXPECT_TRUE(run.showsNotice(text("smNoStorePage")));
        EXPECT_THAT(run.driver.getDialogs(), IsEmpty());
    }
}

TEST(JournalTest, KeepsTheNewestLinesWithinItsCapacity) {
    const support::TemporaryFolder folder;
    const Journal journal(folder.path / "log", 200);
    // A single line of 1000 characters is longer than the whole capacity, so it must be shortened
    // to fit into 200 bytes.
    journal.add("log", std::string(1000, 'x'));
    EXPECT_LE(file_size(folder.path / "log"), 200u);
    for (int number = 1; number <= 50; ++number) {
        journal.add("event", "number\n" + std::to_string(number));
    }
    // The journal spreads over two files of at most 200 bytes, the older part first, which gives
    // the limit of 400. Joined in this order the lines run from old to new, so number 50 has to be
    // the end.
    const std::string kept =
        *engine::readFile(folder.path / "log.old") + *engine::readFile(folder.path / "log");
    EXPECT_LE(kept.size(), 400u);
    // The events were added with a line break after "number", and here a space stands in its
    // place: an entry has to stay on one line.
    EXPECT_THAT(kept, HasSubstr("Z event number 45\n"));
    EXPECT_THAT(kept, EndsWith("Z event number 50\n"));
}

} // namespace
