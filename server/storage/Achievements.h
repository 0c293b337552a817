#pragma once

#include "rules/Stations.h"
#include "storage/Database.h"

#include <vector>

namespace server {

// How far each player has come at each station.
class Achievements {
public:
    struct Progress {
        int stage = 0;
        int approved = 0; // Below the stage while its reward is waiting.
    };

    explicit Achievements(Database& database) : database(database) {}

    Progress progress(int playerId, const Station& station);
    // Does nothing while a reward is waiting, or when the station is complete.
    void raise(int playerId, const Station& station);
    // False when no reward was waiting.
    bool approve(int playerId, const Station& station);
    void merge(int fromId, int intoId);

    // Keeps the game's word that the station was reached in a round that is still being played.
    void hold(int playerId, const Station& station);
    // Forgets them and returns them.
    std::vector<const Station*> takeHeld(int playerId);

private:
    Database& database;
};

} // namespace server
