#include "Play/Stations.h"

#include "Core/Singleton.h"

bool reportStations(const std::vector<StationCounter>& counters, engine::Node& news) {
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    // A station that the server cannot be told of is left for a later game to reach.
    if (backEnd.isBusy() || !backEnd.isLogin()) {
        return false;
    }
    const auto fired = Singleton::getInstance().achievements.fireStations(counters);
    if (!fired.empty()) {
        news.runAction(engine::fadeIn(0.1f));
    }
    return backEnd.sendAchievements(fired);
}
