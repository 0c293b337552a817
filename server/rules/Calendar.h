#pragma once

#include <ctime>

namespace server {

constexpr std::time_t secondsPerDay = 24 * 60 * 60;

// UTC days, counted from 1970.
constexpr int dayOf(std::time_t time) {
    return static_cast<int>(time / secondsPerDay);
}

// Weeks from Monday to Sunday. Week 1 holds 1 January 1970, a Thursday.
constexpr int weekOf(std::time_t time) {
    return (dayOf(time) + 3) / 7 + 1;
}

} // namespace server
