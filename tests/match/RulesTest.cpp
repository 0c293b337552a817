/*
 * Checks three rules of matches without a screen or a server: which stage follows which and what
 * it costs, how a rolling name comes to rest, and how accounts are paired with friends. The stage
 * rules are compared as whole columns, one value per stage, so a change to a single stage shows up
 * at its place in the list.
 */
#include "Match/Friends.h"
#include "Match/MatchStage.h"
#include "Match/RollingName.h"
#include "services/Random.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The values for the stages from 1 to 14.
template <typename Rule>
std::vector<int> column(bool isSender, Rule rule) {
    std::vector<int> values;
    for (int number = MatchStage::first; number <= MatchStage::allPlayed; ++number) {
        // std::invoke lets a rule be either a lambda or a pointer to a member such as
        // &MatchStage::round.
        values.push_back(std::invoke(rule, MatchStage{number, isSender}));
    }
    return values;
}

TEST(MatchStageTest, ProposesTheStagesThatTheServerExpects) {
    using Column = std::vector<int>;
    using enum MatchStage::StartedFrom;
    const auto fromSetUp = [](MatchStage stage) { return stage.getNewStage(SetUp); };
    const auto betweenRounds = [](MatchStage stage) { return stage.getNewStage(BetweenRounds); };
    // Position 1 is stage 1. At stage 7 the sender is sent on to 9 from the set-up but stays at 7
    // between rounds, so the two origins must not be mixed up.
    EXPECT_EQ(column(true, fromSetUp), (Column{2, 3, 3, 4, 5, 6, 9, 9, 9, 11, 11, 12, 13, 14}));
    EXPECT_EQ(column(false, fromSetUp), (Column{1, 4, 4, 4, 6, 6, 8, 8, 9, 10, 11, 13, 13, 14}));
    EXPECT_EQ(column(true, betweenRounds), (Column{1, 3, 3, 4, 5, 6, 7, 8, 9, 11, 11, 12, 13, 14}));
    EXPECT_EQ(column(false, betweenRounds), (Column{1, 2, 3, 4, 6, 6, 8, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(column(true, &MatchStage::getNextStage),
              (Column{2, 3, 3, 4, 5, 6, 7, 8, 10, 10, 12, 12, 13, 14}));
    EXPECT_EQ(column(false, &MatchStage::getNextStage),
              (Column{1, 2, 3, 5, 5, 7, 8, 8, 9, 10, 11, 12, 14, 14}));
    EXPECT_EQ(column(true, &MatchStage::round), (Column{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}));

    const auto charge = [](MatchStage stage) { return stage.chargeFor(6); };
    // For six letters the stake is 400 and a replay 50. The sender stakes at stage 1 and replays
    // at 2 and 3; the receiver stakes at 2 and 3 and replays at 7 and 8.
    EXPECT_EQ(column(true, charge), (Column{400, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(column(false, charge), (Column{0, 400, 400, 0, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0}));
}

TEST(RollingNameTest, SettlesOnAnyNameWithinOneTurnOfItsReels) {
    engine::Random random(1);
    // The limit follows the spread of the characters, not the length: 45 is 'o' (111) less 'B'
    // (66), and 401 letters from 'a' to 'z' need 25. Names beyond ASCII get 255 steps.
    for (const auto& [name, mostSteps] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"Bob", 45}, {"Жанна", 255}, {"\x7f\x80", 255}, {std::string(400, 'a') + "z", 25}}) {
        RollingName rolling(name, random);
        for (int step = 0; step < mostSteps; ++step) {
            rolling.step();
        }
        EXPECT_TRUE(rolling.isSettled()) << name;
        EXPECT_EQ(rolling.getText(), name);
    }
}

TEST(FriendMatchingTest, FollowsTheReplyAndTakesOnlyWholeNumbersAsIds) {
    // "8x" must not pass for 8, or user 2 would be found, and the id that is too large for an
    // integer must be dropped without harm. Bea is listed twice but may appear once.
    const std::vector<SocialFriend> onFacebook{
        {"", "Empty"}, {"abc", "Letters"}, {"8x", "Mixed"}, {"99999999999999999999", "Huge"},
        {"7", "Bea"},  {"7", "Bea"},       {"9", "Cy"}};
    const std::vector<backend::User> users{{.userId = 1, .facebookId = 9},
                                           {.userId = 2, .facebookId = 8},
                                           {.userId = 3, .twitterId = 7},
                                           {.userId = 4, .facebookId = 7, .twitterId = 5}};
    std::vector<std::string> found;
    // User 3 has 7 as a Twitter id, which must not match the Facebook friend 7. User 4 is linked
    // to both services and so appears under both names, and the order is that of the users.
    for (const UserInfo& person : matchFriends(users, onFacebook, {{"5", "@bea"}})) {
        found.push_back(person.name + std::to_string(person.userId));
    }
    EXPECT_THAT(found, ElementsAre("Cy1", "Bea4", "@bea4"));
}

} // namespace
