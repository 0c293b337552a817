#include "storage/ServerClock.h"

namespace server {

void ServerClock::follow(std::time_t now) {
    Rows row = database.query("SELECT seen FROM clock");
    const std::time_t seen = row.next() ? row.wideInteger() : now;
    if (now < seen) {
        database.run("UPDATE players SET real_time_at = real_time_at - ?", seen - now);
        database.run("UPDATE rooms SET turn_started_at = turn_started_at - ? WHERE turn_started_at > 0",
                     seen - now);
    }
    if (now != seen) {
        database.run("UPDATE clock SET seen = ?", now);
    }
}

} // namespace server
