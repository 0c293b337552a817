/*
 * Tests the friends screen from the lobby onwards: listing, searching, challenging, late avatars
 * and a second network. A small HTTP server on this machine supplies the avatars, good and bad,
 * while the game's own server knows which friends play. The fixture signs in and stops at the
 * choice of network, so each test begins by picking one.
 */
#include "Match/FriendsScreen.h"
#include "Match/MultiplayerScreen.h"
#include "match/MatchSteps.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

using namespace support;

namespace {

// Serves a picture at "/bob.png" and something else at "/text".
class PictureServer {
public:
    PictureServer() {
        server.Get("/bob.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(engine::readFile(assetFolder() / "res/logo.png").value(), "image/png");
        });
        server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("no picture", "text/plain");
        });
        // Binding first makes the port known before the thread starts, so url can use it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        // The constructor returns only when the server runs, so that the first download finds it
        // and stop has something to end.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Lets listen_after_bind return; otherwise joining the thread would never end.
    ~PictureServer() { server.stop(); }

    std::string url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }

private:
    httplib::Server server;
    int port = 0;
    // Declared last, so it is joined first, while the server it uses still exists.
    std::jthread thread;
};

class FriendsTest : public testing::Test {
protected:
    FriendsTest() {
        // One friend for each case: a real picture, a reply that is no picture, a missing page,
        // and someone the server doesn't know.
        game.host.facebook = {{"10", "Alice Liddell"},
                              {{"11", "Bob Stone", bobsPicture},
                               {"12", "Cy Robbins", pictures.url("/text")},
                               {"13", "Dee", pictures.url("/missing")},
                               {"14", "Not a player", ""}}};
        // Bob is already registered here, as member initialisers run before this body.
        facebookPlayer(game.server, "Cy", 12);
        facebookPlayer(game.server, "Dee", 13);
        game.startSignedIn();
        openLobby(game);
        game.choose("btnNewChallenge.png");
        game.choose("msSocialGameBtn");
    }

    // The order of these members matters: bobsPicture needs the port of pictures, and bob needs
    // the server of game.
    PictureServer pictures;
    std::string bobsPicture = pictures.url("/bob.png");
    GameDriver game;
    TestPlayer bob = facebookPlayer(game.server, "Bob", 11);
};

TEST_F(FriendsTest, ListsSearchesAndChallengesTheFriendsWhoPlay) {
    game.choose("btn_facebook.png");
    ASSERT_TRUE(game.running<FriendsScreen>());
    EXPECT_EQ(game.find("1000 stones").size(), 3u);
    // Cy's text and Dee's missing page both fall back to the default picture.
    EXPECT_EQ(game.find("def_avatar.png").size(), 2u);
    ASSERT_TRUE(game.shows(bobsPicture));
    EXPECT_GT(game.find(bobsPicture)[0].box.y, game.find("CY ROBBINS")[0].box.top());

    game.tap("Find a friend");
    // Case is ignored, and the match may lie inside a word: Bob and Robbins both contain it.
    game.type("oB");
    EXPECT_TRUE(game.shows("BOB STONE") && game.shows("CY ROBBINS") && !game.shows("DEE"));
    // The search is now "oB s", which only Bob Stone matches, so the play button below is his.
    game.type(" s");
    game.choose("mssPlayBtn");
    EXPECT_TRUE(game.shows("Ready to take on\nBob Stone ?") && game.shows(bobsPicture));
    game.choose("mssPlayBtn");
    EXPECT_EQ(game.server.number("SELECT receiver_id FROM rooms WHERE is_friendly"), bob.id);
}

TEST_F(FriendsTest, AnAvatarThatComesLateGoesNowhereAndHoldsNothingUp) {
    game.choose("btn_facebook.png");
    game.network.holding = true;
    game.tap("Find a friend");
    game.type("e");
    // "e" matches Stone and Dee, "ee" only Dee. Bob's picture thus arrives when his row has gone.
    game.type("e");
    game.releaseReplies();
    EXPECT_TRUE(game.shows("DEE") && !game.shows(bobsPicture));

    game.network.holding = true;
    // Back to "e", which brings Bob's row back while his picture is still held.
    game.pressKey(engine::EditKey::Backspace);
    game.tap(game.text("mssPlayBtn"), 0);
    game.wait(1);
    EXPECT_TRUE(game.shows("Ready to take on\nBob Stone ?"));
    game.tap("btn_back.png");
    game.wait(1);
    // The picture now arrives after its screen was left, and the lobby must go on undisturbed.
    game.releaseReplies();
    EXPECT_TRUE(game.running<MultiplayerScreen>());
}

TEST_F(FriendsTest, ASecondNetworkAddsItsFriendsAndALoginThatIsGivenUpLosesNone) {
    game.choose("btn_facebook.png");
    // The host has no Twitter profile yet, so this login brings nothing, and the Facebook friends
    // must stay.
    game.choose("Twitter.png");
    EXPECT_TRUE(game.shows("DEE"));

    bob.send("link_by_tw", R"("tw_id":21,"tw_email":"","tw_avatar":"")");
    game.host.twitter = {{"20", "@alice"}, {{"21", "@bob", ""}}};
    game.choose("Twitter.png");
    EXPECT_TRUE(game.shows("@BOB") && game.shows("@alice"));
    // Three from Facebook and one from Twitter: Bob is listed once for each network.
    EXPECT_EQ(game.find("btn_Play1.png").size(), 4u);
}

TEST_F(FriendsTest, SaysSoWhenNoFriendPlays) {
    // Here Bob's account is not linked to this Twitter id, so no player matches it.
    game.host.twitter = {{"20", "@alice"}, {{"21", "@bob", ""}}};
    game.choose("btn_twitter.png");
    EXPECT_TRUE(game.showsText("fsHaventFriends"));
    game.choose("btn_back.png");
    EXPECT_TRUE(game.running<MultiplayerScreen>());
}

} // namespace
