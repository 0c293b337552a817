/*
 * Checks how many new accounts, temporary tokens and sign-ins the server grants to one client
 * address, and how it determines that address. Most tests send newcomers until they are refused,
 * move the server's clock, and count again; an allowance has a size that can be used at once and a
 * rate at which it refills. Allowances last through a test, so the later expectations depend on
 * what the earlier lines used up. The last test calls the address functions directly, without a
 * server.
 */
#include "ServerTest.h"
#include "limits/ClientAddress.h"

namespace support {
namespace {

constexpr std::time_t secondsPerHour = 60 * 60;

// The server with its own limits, whose players all come from the test's one address unless a proxy that it
// trusts says otherwise.
class AddressLimitsTest : public ServerTest {
protected:
    // Runs after the constructors of derived fixtures, so the proxies that they put into trusted
    // are in place by now.
    void SetUp() override { server.limitAddresses(server::AddressLimits{}, trusted); }

    // A newcomer's sign-in: a temporary token, and then a new account.
    ServerReply newcomer(const std::string& device, const std::string& forwardedFor = "") {
        TestPlayer player(server.port(), device);
        player.forwardedFor = forwardedFor;
        return player.signIn("create_anon", "");
    }

    // How many of so many newcomers from the address get in.
    int admitted(int newcomers, const std::string& forwardedFor = "") {
        int count = 0;
        for (int index = 0; index < newcomers; ++index) {
            // Adds 1 for each reply without an error. The device name contains the index and the
            // address, so the newcomers of one call don't share a device.
            count += newcomer(fmt::format("device {} of {}", index, forwardedFor), forwardedFor).error() == 0;
        }
        return count;
    }

    long long players() const { return server.number("SELECT count(*) FROM players"); }

    std::vector<std::string> trusted;
};

// Makes the test's own connection count as a trusted proxy. Both loopback addresses are listed, as
// the connection may use IPv4 or IPv6.
class BehindATrustedProxyTest : public AddressLimitsTest {
protected:
    BehindATrustedProxyTest() { trusted = {"127.0.0.1", "::1"}; }
};

// Twenty accounts may be made at once, and the allowance refills by nine an hour. Ten hours would
// bring 90, but it never exceeds its size, so 20 get in again.
TEST_F(AddressLimitsTest, AClassBehindOneRouterGetsInAndAStreamOfGuestsDoesNot) {
    const long long before = players();
    EXPECT_EQ(admitted(20), 20) << "a class of newcomers at once";
    EXPECT_EQ(admitted(1'000), 0) << "a stream of guests";
    EXPECT_EQ(players(), before + 20);

    server.letTimePass(secondsPerHour);
    EXPECT_EQ(admitted(100), 9) << "an hour later";
    server.letTimePass(10 * secondsPerHour);
    EXPECT_EQ(admitted(100), 20) << "a burst again, but no more after a night";
}

TEST_F(AddressLimitsTest, AClassOfNewcomersBehindOneRouterStartsTheGameAgainAndAgainAndIsPaidInFull) {
    std::vector<std::pair<TestPlayer, std::string>> pupils;
    for (int index = 0; index < 20; ++index) {
        TestPlayer pupil(server.port(), fmt::format("tablet {}", index));
        const ServerReply reply = pupil.signIn("create_anon", "");
        ASSERT_EQ(reply.error(), 0) << index;
        pupil.takesRealTimeOn(server);
        pupils.emplace_back(std::move(pupil), reply.text("nickname"));
    }
    // Each starts the game again every quarter of an hour, and plays a game.
    for (int start = 0; start < 4; ++start) {
        // Moves the clock once per round and not per pupil, so that all twenty sign in at the same
        // moment, the hardest case for a limit by address.
        server.letTimePass(15 * 60);
        for (auto& [pupil, nickname] : pupils) {
            ASSERT_EQ(pupil.signIn("login_as_anon", fmt::format(R"("nickname":"{}")", nickname)).error(), 0);
            ASSERT_EQ(pupil.sendGame(scoring(100)).error(), 0);
        }
    }
    for (auto& [pupil, nickname] : pupils) {
        // Each game of 100 points pays 10 stones, so four of them bring every pupil to 1040. Less
        // would mean that a game was not paid in full.
        EXPECT_EQ(pupil.stones(), 1000 + 4 * 10) << nickname;
    }
}

// A refusal must leave the game state as it was, whether the new account is anonymous or comes
// through Google Play. Ann gets in at the same moment because her account exists already.
TEST_F(AddressLimitsTest, ARefusedNewAccountChangesNothingAndReturningPlayersStillSignIn) {
    ASSERT_EQ(admitted(20), 20);
    const TestServer::Table before = gameState();
    EXPECT_THAT(newcomer("one more"), IsRefused(ErrorCode::TooManyFromAddress));
    TestPlayer player(server.port(), "device-Cat");
    EXPECT_THAT(player.signIn("login_by_gp", R"("nickname":"Cat","google_play_id":"id-Cat")"),
                IsRefused(ErrorCode::TooManyFromAddress));
    EXPECT_EQ(gameState(), before);

    EXPECT_EQ(TestPlayer::signedIn(server.port(), "Ann").id, ann.id);
    // At nine accounts an hour, 3600 / 9 = 400 seconds refill exactly one, which the next sign-in
    // takes.
    server.letTimePass(secondsPerHour / 9);
    EXPECT_GT(player.signIn("login_by_gp", R"("nickname":"Cat","google_play_id":"id-Cat")").number("is_new"),
              0)
        << "once the address may make one again";
}

TEST_F(AddressLimitsTest, TemporaryTokensAndSignInsAreLimitedAndARefusedOneOpensNoSession) {
    // Tokens and sign-ins draw on this one allowance: five tokens use it up, and the sign-in after
    // them is refused as well.
    server.limitAddresses({.signIns = {.atOnce = 5, .perHour = 60}});
    TestPlayer visitor(server.port());
    for (int token = 0; token < 5; ++token) {
        ASSERT_EQ(visitor.send("get_tmp_token", "").error(), 0);
    }
    const long long sessions = server.number("SELECT count(*) FROM sessions");
    EXPECT_THAT(visitor.send("get_tmp_token", ""), IsRefused(ErrorCode::TooManyFromAddress));
    // Sent with send() because signIn() would ask for a temporary token first and so take two from
    // the allowance.
    EXPECT_THAT(visitor.send("login_by_gp", R"("nickname":"Ann","google_play_id":"id-Ann")"),
                IsRefused(ErrorCode::TooManyFromAddress));
    EXPECT_EQ(server.number("SELECT count(*) FROM sessions"), sessions);
    EXPECT_EQ(ann.stones(), 1000) << "a signed-in player goes on";

    // At 60 an hour, one minute refills a single place, just enough for the sign-in below.
    server.letTimePass(60);
    EXPECT_EQ(visitor.send("login_by_gp", R"("nickname":"Ann","google_play_id":"id-Ann")").number("user_id"),
              ann.id);
}

// All forty name a different address, but the peer isn't a trusted proxy, so they count as one
// client and 20 get in. Were the header believed, it would be 40.
TEST_F(AddressLimitsTest, AForgedForwardedForFromAnUntrustedPeerChangesNothing) {
    int count = 0;
    for (int index = 0; index < 40; ++index) {
        count += newcomer(fmt::format("device {}", index), fmt::format("203.0.113.{}", index)).error() == 0;
    }
    EXPECT_EQ(count, 20);
}

// The order of the lines matters: the third expects 0 because the first has used up 203.0.113.5.
// The header is read from the right, where the nearest proxy writes, and trusted proxies are
// passed over.
TEST_F(BehindATrustedProxyTest, TheClientThatTheProxyNamesCountsAndWhatTheClientAddedDoesNot) {
    EXPECT_EQ(admitted(30, "203.0.113.5"), 20);
    EXPECT_EQ(admitted(30, "203.0.113.6"), 20) << "another address behind the proxy";
    EXPECT_EQ(admitted(30, "198.51.100.1, 203.0.113.5"), 0) << "a forged address to the left of the real one";
    EXPECT_EQ(admitted(30, "203.0.113.7, 127.0.0.1"), 20) << "through two trusted proxies";
    EXPECT_EQ(admitted(30), 20) << "the proxy's own requests";
}

// The first two addresses share their upper 64 bits and so one allowance: 15 + 5 = 20. An IPv4
// address written in IPv6 form counts as that IPv4 address, so nothing is left for the plain form.
TEST_F(BehindATrustedProxyTest, AnIpv6AddressCountsByItsSixtyFourBits) {
    EXPECT_EQ(admitted(15, "2001:db8:1:2::5"), 15);
    EXPECT_EQ(admitted(15, "2001:db8:1:2:ffff:ffff:ffff:ffff"), 5) << "the same /64";
    EXPECT_EQ(admitted(15, "[2001:db8:1:3::5]:443"), 15) << "the next /64";
    EXPECT_EQ(admitted(30, "::ffff:203.0.113.8"), 20);
    EXPECT_EQ(admitted(30, "203.0.113.8"), 0) << "the same IPv4 address";
}

TEST(ClientAddressTest, GroupsAndForwardedAddressesAreReadAsTheyAreMeant) {
    // An IPv4 address is a group by itself, an IPv6 address is cut to its /64 and written in the
    // short lower-case form, and a port is dropped. Text that is no address, such as one with 256
    // in it, gives an empty group.
    const std::vector<std::pair<std::string, std::string>> groups{
        {"192.0.2.1", "192.0.2.1"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:0001:0002::", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
        {"192.0.2.1:80", "192.0.2.1"},
        {"nonsense", ""},
        {"", ""},
        {"192.0.2.256", ""},
    };
    for (const auto& [address, group] : groups) {
        EXPECT_EQ(server::addressGroup(address), group) << address;
    }

    const std::vector<std::string> proxies{"10.0.0.1", "2001:db8::1"};
    struct Case {
        std::string peer;
        std::string forwardedFor;
        std::string client;
    };
    const std::vector<Case> cases{
        {"192.0.2.9", "198.51.100.1", "192.0.2.9"},
        {"10.0.0.1", "", "10.0.0.1"},
        {"10.0.0.1", "198.51.100.1", "198.51.100.1"},
        {"::ffff:10.0.0.1", " 192.0.2.1 , 198.51.100.1 ", "198.51.100.1"},
        {"2001:db8::1", "192.0.2.1,10.0.0.1", "192.0.2.1"},
        {"10.0.0.1", "10.0.0.1", "10.0.0.1"},
        {"10.0.0.1", "192.0.2.1, not an address", "10.0.0.1"},
        {"10.0.0.1", "not an address, 192.0.2.1", "192.0.2.1"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(server::clientAddress(each.peer, each.forwardedFor, proxies), each.client)
            << each.peer << " forwarding " << each.forwardedFor;
    }
}

} // namespace
} // namespace support
