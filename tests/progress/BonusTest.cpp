/*
 * Buys packs and takes the daily gift on the bonus screen, and checks that stones, aids and
 * announcements change when the server has confirmed and not before. The fixture signs in and
 * opens the screen, and tests set the balance with own() before they press. pressInVain() runs a
 * button through the ways of failing, and a test then continues with a press that should succeed.
 * Holding back replies is how the tests look at the time between a press and its confirmation.
 */
#include "rules/Calendar.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

#include <set>

using namespace support;
using backend::Balances;
using server::secondsPerDay;

namespace {

class BonusTest : public testing::Test {
protected:
    BonusTest() {
        game.startSignedIn();
        game.open(&SceneManager::replaceToBonus);
    }

    int countAids() {
        const Balances owned = game.state().wallet.balances();
        return owned.skips + owned.hints + owned.solves;
    }

    // Presses the button while the server refuses, while there is no network, and while the server is gone.
    // The last press is still being sent again afterwards.
    void pressInVain(const std::string& title, const std::string& announcement) {
        const auto expectOnlyAnError = [&] {
            EXPECT_TRUE(game.waitUntil([this] { return game.showsServerError(); }));
            // The short wait gives a wrong announcement time to appear; without it the check could
            // pass too early.
            game.wait(0.2f);
            EXPECT_FALSE(game.showsPart(announcement));
            EXPECT_EQ(countAids(), 0);
            EXPECT_FALSE(game.state().isDaylyBonus());
            game.tapBeside();
        };
        game.network.failNext("send_bonuses");
        game.tap(title);
        expectOnlyAnError();

        game.setOffline(true);
        game.tap(title);
        expectOnlyAnError();
        game.setOffline(false);

        game.network.cut = true;
        game.tap(title);
        expectOnlyAnError();
        // Settling comes before the server is back. Otherwise a repeated sending could still get
        // through and buy something after all.
        game.settle();
        game.network.cut = false;
        // Closes an error that the repeated sendings may have brought up again.
        game.tapBeside();
    }

    GameDriver game;
};

// Balances are listed as stones, skips, hints and solves, the stones being the price. The first
// pack is refused at 999 stones and sold at 1000, which leaves 0 stones and 10 skips.
TEST_F(BonusTest, EachPackIsSoldAtItsPriceAndNotForAStoneLess) {
    const std::vector<std::pair<std::string, Balances>> packs{
        {"10 skips", {1000, 10, 0, 0}},   {"10 hints", {1000, 0, 10, 0}},  {"10 solves", {2000, 0, 0, 10}},
        {"Small pack", {1500, 10, 5, 1}}, {"Big pack", {2800, 20, 10, 2}}, {"Giant pack", {5500, 40, 20, 4}},
    };
    for (const auto& [title, pack] : packs) {
        SCOPED_TRACE(title);
        // Aids that are not named here start at zero, so what the previous pack brought does not
        // count for this one.
        game.own({.stones = pack.stones - 1});
        game.tap(title);
        game.settle();
        EXPECT_TRUE(game.showsPart("Not enough stones."));

        game.own({.stones = pack.stones});
        game.tap(title);
        game.settle();
        EXPECT_TRUE(game.showsPart("You bought: " + title));
        EXPECT_FALSE(game.showsPart("Not enough stones."));
        EXPECT_EQ(game.state().wallet.balances(), (Balances{0, pack.skips, pack.hints, pack.solves}));
    }
    // Twelve presses, six requests: a purchase that the player cannot afford is turned down
    // without asking the server.
    EXPECT_EQ(game.network.count("send_bonuses"), 6);
    game.wait(3);
    EXPECT_FALSE(game.showsPart("You bought"));
}

TEST_F(BonusTest, APurchaseIsAnnouncedOnlyOnceTheServerHasConfirmedIt) {
    game.own({.stones = 3000});
    pressInVain("10 skips", "You bought");

    game.network.holding = true;
    game.tap("10 skips");
    // 3000 stones would pay for both packs, so it is the unanswered first purchase that blocks the
    // second. The balance of 2000 stones and no hints confirms it.
    game.tap("10 hints");
    game.wait(0.5f);
    EXPECT_FALSE(game.showsPart("You bought"));
    game.releaseReplies();
    EXPECT_TRUE(game.showsPart("You bought: 10 skips"));
    EXPECT_EQ(game.state().wallet.balances(), (Balances{.stones = 2000, .skips = 10}));
}

TEST_F(BonusTest, AnotherScreensReplyIsNotTakenForThePurchase) {
    game.own({.stones = 1000});
    game.network.holding = true;
    // This request does not come from the screen and goes out before the failure is arranged, so
    // it succeeds and the purchase after it fails. A screen that took the first reply for its own
    // would announce a purchase that never happened.
    game.backEnd().sendBonuses({});
    game.network.failNext("send_bonuses");
    game.tap("10 skips");
    game.releaseReplies();
    EXPECT_TRUE(game.showsServerError());
    EXPECT_FALSE(game.showsPart("You bought"));
}

TEST_F(BonusTest, ThereIsOneGiftADayAndItIsTheOneAnnounced) {
    game.tap("Daily gift");
    std::set<std::string> kinds;
    for (int day = 1; day <= 10; ++day) {
        // Empties the aids left from the day before, so exactly one must be there after the gift.
        game.own({.stones = 0});
        game.choose("bsSpecialBonus");
        const Balances owned = game.state().wallet.balances();
        const std::string kind = owned.skips > 0 ? "skip" : owned.hints > 0 ? "hint" : "solve";
        EXPECT_EQ(countAids(), 1);
        EXPECT_TRUE(game.showsPart("You got a free " + kind) && game.shows("btn_" + kind + ".png"));
        kinds.insert(kind);

        game.choose("bsSpecialBonus");
        EXPECT_TRUE(game.showsPart("You already have"));
        // One request a day means that the second press was refused without asking the server.
        EXPECT_EQ(game.network.count("send_bonuses"), day);
        // The clocks of game and server are moved on together, by one day, so that both agree that
        // a new gift is due.
        game.advanceClock(secondsPerDay);
        game.server.setTime(game.server.now() + secondsPerDay);
    }
    // Ten gifts have to bring all three kinds at least once.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(BonusTest, TheGiftIsUsedUpExactlyWhenTheServerHasGrantedIt) {
    game.own({.stones = 0});
    game.tap("Daily gift");
    pressInVain("Open", "You got");

    game.network.holding = true;
    game.tap("Open");
    // The screen is left while the request is under way. The gift must not count as used yet, but
    // the late reply must still use it up and hand over the aid.
    game.scenes().replaceToCredits({});
    game.step();
    EXPECT_FALSE(game.state().isDaylyBonus());
    game.releaseReplies();
    EXPECT_TRUE(game.state().isDaylyBonus());
    EXPECT_EQ(countAids(), 1);
}

TEST_F(BonusTest, TheMessagesTabShowsTheVersionInPlaceOfThePacks) {
    game.tap("Messages");
    EXPECT_TRUE(game.shows(game.host.version));
    EXPECT_FALSE(game.shows("aquaSquare.png"));
}

} // namespace
