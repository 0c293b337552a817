#pragma once

#include "storage/Database.h"

#include <ctime>
#include <optional>

namespace server {

// The server's time line, by which every allowance of real time and every turn is counted. The calendar clock
// may be put forward or back, and nobody may gain by either: between the requests of one run the line follows
// a clock that nobody sets, and across a restart, which that clock does not outlast, it takes what the
// calendar says has passed, and never goes back. It began with the calendar's seconds, so that the times that
// older databases hold count on it as they did.
class ServerClock {
public:
    // In seconds: the calendar's since 1970, and the steady clock's since any moment.
    struct Reading {
        std::time_t calendar = 0;
        std::time_t steady = 0;
    };

    // Where the line stands now, as this request's transaction will have it.
    std::time_t follow(Database& database, const Reading& now);
    // That transaction has been committed, and the next request goes on from it.
    void kept();

private:
    // Of the request that moved the line last, in this run.
    std::optional<std::time_t> steadyAtSeen;
    std::optional<std::time_t> steadyFollowed;
};

} // namespace server
