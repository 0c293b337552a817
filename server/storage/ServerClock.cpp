/*
 * Moves a stored time line on by the time that has passed, and holds each steady reading back
 * until kept confirms the commit.
 */
#include "storage/ServerClock.h"

#include <algorithm>

namespace server {

std::time_t ServerClock::follow(Database& database, const Reading& now) {
    Rows row = database.query("SELECT seen, calendar FROM clock");
    if (!row.next()) {
        return now.calendar;
    }
    const std::time_t seen = row.wideInteger();
    const std::time_t calendar = row.wideInteger();
    const std::time_t passed = steadyAtSeen ? now.steady - *steadyAtSeen : now.calendar - calendar;
    // If after a restart the calendar reads 400 where 1000 was stored, passed is -600 and the line
    // stays at seen.
    const std::time_t line = seen + std::max<std::time_t>(0, passed);
    if (line != seen || now.calendar != calendar) {
        database.run("UPDATE clock SET seen = ?, calendar = ?", line, now.calendar);
    }
    steadyFollowed = now.steady;
    return line;
}

void ServerClock::kept() {
    steadyAtSeen = steadyFollowed;
}

} // namespace server
