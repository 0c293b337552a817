#include "progress/ProgressSteps.h"

#include <gtest/gtest.h>

using namespace support;
using engine::Rect;

namespace {

// A hand this close to a line or a row already looks stuck to it.
constexpr float room = 10;

// Words of four and of six letters only, so that one label stands straight above the pie chart and one
// straight below it, where room is scarcest.
class ChartRoomTest : public testing::TestWithParam<std::pair<std::string, engine::Size>> {
protected:
    ChartRoomTest() : game({.frame = GetParam().second}) {
        game.startSignedIn();
        uploadGame(game, 10, 20, {"STOP"});
        uploadGame(game, 10, 20, {"LISTEN"});
    }

    struct Hands {
        Rect above;
        Rect below;
    };
    Hands hands() {
        game.wait(0.5f);
        return {game.find("hand4.png").at(0).box, game.find("hand6.png").at(0).box};
    }

    GameDriver game;
};

TEST_P(ChartRoomTest, InAPlayersPanelTheHandsKeepOffTheTabsAndTheFrame) {
    game.open(&SceneManager::replaceToLeaderBoard);
    game.tap("btn_yellow.png");
    const Rect panel = game.find("panel_leaderboard.png").at(0).box;
    const Hands chart = hands();
    const float tabsUnderline = panel.at(0, 0.35f).y;
    const float frameBottom = panel.at(0, 0.025f).y;
    EXPECT_LE(chart.above.top(), tabsUnderline - room);
    EXPECT_GE(chart.below.y, frameBottom + room);
}

TEST_P(ChartRoomTest, OnTheStatisticsTabTheHandsKeepOffTheRowsAboveAndBelow) {
    game.open(&SceneManager::replaceToAchievements);
    game.tap("Statistics");
    const Hands chart = hands();
    EXPECT_LE(chart.above.top(), game.find("Words").at(0).box.y - room);
    EXPECT_GE(chart.below.y, game.find("Time played").at(0).box.top() + room);
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, ChartRoomTest,
                         testing::Values(std::pair{"tall", engine::Size{540, 960}},
                                         std::pair{"wide", engine::Size{600, 960}},
                                         std::pair{"tablet", engine::Size{768, 1024}}),
                         [](const auto& info) { return info.param.first; });

} // namespace
