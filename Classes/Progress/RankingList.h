#pragma once

#include "AWS/BackEnd/Results.h"
#include "controls/ScrollView.h"

// One page of the leaderboard. It tells when the player has scrolled on to the next page or back to the one
// before.
class RankingList : public engine::ListView {
public:
    static constexpr int pageSize = 20;

    // The offset is the number of players who rank above the page.
    RankingList(const backend::LeaderboardPage& page, int offset,
                const std::function<void(int userId)>& onRowTouch);

    // Both are true once for each arrival, so that a page which failed to come is not asked for over and
    // over.
    bool checkIfAtEnd();
    bool checkIfAtStart();

private:
    void addPlayer(const backend::LeaderboardCell& player, int row, std::function<void()> onTouch);
    void addFooter();

    int offset;
    bool hasNextPage;
    bool wasAtEnd = false;
    bool wasAtStart = true;
};
