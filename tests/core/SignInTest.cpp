/*
 * Checks what a sign-in keeps, restores or resets on the device: account, language, achievements
 * and linked networks. playOnceAs() leaves traces of an earlier run, and a second start as the
 * same or another player shows which of them survive. Failures are set on the network before
 * start(), because signing in begins there. A failed login, an unknown account and a change of
 * player must stay distinct, since they treat the stored progress differently.
 */
#include "Core/EntryPoints.h"
#include "support/GameDriver.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>

using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr Station station{AchievementLines::Commuter, 1};
// Another station than the one above, so that a collected stage and a waiting reward can be told
// apart.
constexpr Station waitingStation{AchievementLines::Tourist, 2};

class SignInSequenceTest : public testing::Test {
protected:
    // Leaves behind a chosen language with its dictionaries, a collected stage and a waiting reward.
    void playOnceAs(const std::string& player) {
        game.host.player = player;
        // Ends the first run before the language is chosen; until then a start would take the
        // system's language instead.
        game.state().setSubsequentInit();
        game.state().setLanguagesPrefix(Prefixes::Ru);
        game.startSignedIn();
        game.state().achievements.increaseAchievementStage(station);
        // Not accepted means that the reward still waits to be collected, which the badge counts.
        game.state().achievements.setAchievementAccept(waitingStation, false);
    }

    void restartAs(const std::string& player) {
        game.host.player = player;
        game.startSignedIn();
    }

    int stage() { return game.state().achievements.getAchievementStage(station); }

    GameDriver game;
};

TEST_F(SignInSequenceTest, TheGameServiceAccountSignsInWithThePushTokenAndNoSecretIsLogged) {
    // Comes before the start, because the login request carries the token.
    cppSaveToken("push-secret");
    game.host.facebook = {{.profile = {"77", "Alice A."}}};
    game.startSignedIn();
    game.state().loginFacebook();
    game.settle();

    EXPECT_THAT(game.network.last("login_by_gp"), AllOf(HasSubstr("id-Alice"), HasSubstr("push-secret")));
    EXPECT_EQ(game.state().getGameCenterPlayerId(), game.playerId());
    EXPECT_EQ(game.state().wallet.balances(), game.backEnd().GetCurrentUser()->balances);
    // The state does hold the token; what follows is about where it must not be written.
    EXPECT_EQ(game.state().getFBToken(), "facebook-secret");

    // Gathers the log, the calls to the host and the content of each file in the data folder, then
    // searches them for the three secrets.
    std::string written = game.getLog() + testing::PrintToString(game.host.calls);
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.dataFolder.path)) {
        if (file.is_regular_file()) {
            written += engine::readFile(file).value();
        }
    }
    for (const char* secret : {"id-Alice", "push-secret", "facebook-secret"}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

TEST_F(SignInSequenceTest, AnAnonymousPlayerFindsAccountLanguageAndAchievementsAgain) {
    playOnceAs("");
    const int id = game.playerId();
    restartAs("");

    EXPECT_EQ(game.playerId(), id);
    EXPECT_EQ(game.state().getLanguagesPrefix(), "ru");
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(game.state().achievements.badgeAmount, 1);
}

TEST_F(SignInSequenceTest, OnlyAnAnonymousAccountThatTheServerDoesNotKnowIsReplaced) {
    playOnceAs("");
    // A name that the server has never given out. The first start fails for another reason and
    // must leave it alone; the second gets the server's answer and replaces the account, which
    // also resets the stage to 0.
    game.state().setAnonymousPlayerName("Gone");
    game.network.failNext("login_as_anon");
    game.start();
    game.settle();
    EXPECT_EQ(game.state().getAnonymousPlayerName(), "Gone");
    EXPECT_EQ(stage(), 1);

    game.startAtHome();
    EXPECT_FALSE(game.showsServerError());
    ASSERT_TRUE(game.backEnd().isLogin());
    EXPECT_EQ(game.state().getAnonymousPlayerName(), game.backEnd().GetCurrentUser()->nick);
    EXPECT_EQ(stage(), 0);
}

TEST_F(SignInSequenceTest, ALoginThatFailsOnceCostsNeitherTheAccountNorItsLinks) {
    playOnceAs("Alice");
    // Links a Twitter account that the failed login must not cost the player.
    cppGetDetailsTwitter("12", "alice", "");
    game.network.failNext("login_by_gp");
    game.start();
    game.settle();
    EXPECT_FALSE(game.backEnd().isLogin());

    restartAs("Alice");
    EXPECT_EQ(game.state().getTwitterID(), "12");
    EXPECT_EQ(stage(), 1);
}

TEST_F(SignInSequenceTest, OnlyAnotherPlayerResetsLanguageAndStages) {
    for (const std::string next : {"Alice", "Bob", ""}) {
        SCOPED_TRACE(next);
        restartAs("Alice");
        // Puts the stage back to 0, so that playOnceAs() brings it to 1 in each round. Without
        // this the stages of earlier rounds could add up.
        game.state().achievements.discardAllAchievements();
        playOnceAs("Alice");
        restartAs(next);
        EXPECT_EQ(game.state().getLanguagesPrefix(), next == "Alice" ? "ru" : "en");
        EXPECT_EQ(stage(), next == "Alice" ? 1 : 0);
    }
}

TEST_F(SignInSequenceTest, AStartWithoutTheServerSignsOutButKeepsTheLanguageThatIsOnTheDevice) {
    playOnceAs("Alice");
    // A game as long as the station asks for, from another device.
    TestPlayer::signedIn(game.server, "Alice")
        .sendGame({.words = {{game.server.wordId("KITCHEN")}}, .seconds = 120, .letters = 7});
    // The reward has to be earned and approved on the server too, each request settled before the
    // next. Otherwise the server would have no stage to give back at the end.
    game.backEnd().sendAchievements({station.getKind()});
    game.settle();
    game.backEnd().approveAchievement(station.getKind(), 100);
    game.settle();
    cppGetDetailsTwitter("12", "alice", "");
    game.network.cut = true;
    game.start();
    game.settle();

    // Signed out, the id is -1, and names, links and stages are gone. The language stays, because
    // its dictionaries are on the device.
    EXPECT_EQ(game.state().getGameCenterPlayerId(), -1);
    EXPECT_EQ(game.state().getGameCenterPlayerName(), "");
    EXPECT_EQ(game.state().getTwitterID(), "");
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(game.state().getLanguagesPrefix(), "ru");

    game.network.cut = false;
    game.startAtHome();
    // The stage was 0 on the device, so this 1 comes from the server.
    EXPECT_EQ(stage(), 1) << "the server gives the stages back";
    EXPECT_EQ(game.state().getLanguagesPrefix(), "ru");
}

TEST_F(SignInSequenceTest, AStartWithoutTheServerCountsTheRewardsThatWaitOnTheDevice) {
    for (const std::string player : {"Alice", ""}) {
        SCOPED_TRACE(player);
        playOnceAs(player);
        game.network.cut = true;
        game.start();
        game.settle();
        // One reward waits, and the badge shows it without any answer from the server.
        EXPECT_EQ(game.state().achievements.badgeAmount, 1);
        EXPECT_TRUE(game.state().achievements.isRewardWaiting(waitingStation));
        // The next round begins with a sign-in, which needs the network again.
        game.network.cut = false;
    }
}

TEST_F(SignInSequenceTest, WithoutANetworkALanguageThatIsNotOnTheDeviceGivesWayToTheSystems) {
    // This start runs in the system's language and the next one in Russian, so both have been
    // loaded before the network goes. Danish, chosen below, has not.
    restartAs("");
    playOnceAs("");
    game.state().setLanguagesPrefix(Prefixes::Da);
    game.host.hasNetwork = false;
    // Forgets the earlier sign-ins, so the count below covers just the start without a network.
    game.host.calls.clear();
    game.start();
    game.settle();

    EXPECT_EQ(game.host.count("loginGooglePlay"), 0);
    EXPECT_EQ(game.state().getLanguagesPrefix(), "en");
    EXPECT_EQ(stage(), 1);
}

TEST_F(SignInSequenceTest, AProfileThatArrivesDuringARequestIsLinkedAfterwardsAndItsFriendsComeAtEachStart) {
    const SocialFriend bob{"5", "Bob", ""};
    // Bob is listed twice. After the restart the Facebook list has him twice and the Twitter list
    // once.
    game.host.facebook = game.host.twitter = {{.profile = {"77", "Alice A."}, .friends = {bob, bob}}};
    game.startSignedIn();
    EXPECT_EQ(game.host.count("getFacebookFriends") + game.host.count("getTwitterFriends"), 0);

    // Both profiles are asked for at once, so one can arrive while the other is being linked. Both
    // ids must reach the account all the same.
    game.state().loginFacebook();
    game.state().loginTwitter();
    game.settle();
    EXPECT_EQ(game.backEnd().GetCurrentUser()->facebookId, 77u);
    EXPECT_EQ(game.backEnd().GetCurrentUser()->twitterId, 77u);
    EXPECT_TRUE(game.state().dataLoaded && game.state().friendsLoaded);

    // The friends are expected after a plain restart, with no new login to either network.
    restartAs("Alice");
    EXPECT_THAT(game.state().facebookFriends, ElementsAre(bob, bob));
    EXPECT_THAT(game.state().twitterFriends, ElementsAre(bob));

    game.state().logoutFacebook();
    // The joined text is empty only if token, id and name are all gone. The Twitter name below
    // must survive the logout from Facebook.
    EXPECT_EQ(game.state().getFBToken() + game.state().getFBUserId() + game.state().getFBUserName(), "");
    EXPECT_THAT(game.state().facebookFriends, IsEmpty());
    EXPECT_EQ(game.state().getTwitterName(), "Alice A.");
}

} // namespace
