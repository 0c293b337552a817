#pragma once

#include "storage/Database.h"

#include <ctime>

namespace server {

// What the server's clock told last. When it tells an earlier time, it has been put back, and every moment
// that the players' allowances and the turns count from moves back as far, so that nobody loses the time
// before.
class ServerClock {
public:
    explicit ServerClock(Database& database) : database(database) {}

    void follow(std::time_t now);

private:
    Database& database;
};

} // namespace server
