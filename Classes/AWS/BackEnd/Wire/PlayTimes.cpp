#include "Wire/PlayTimes.h"

namespace backend::playTimes {
namespace {

double popIn(int letters) {
    return letterStep * letters + afterPopIn;
}

} // namespace

double foundWordStops(int letters) {
    return foundWordStays + foundWordFlies + lettersShrink + popIn(letters);
}

double wrongWordStops(int letters) {
    // Each letter pops out a step after the one before it, and the last one takes a step of its own.
    return letterStep * (letters + 1) + popIn(letters);
}

double skipStops(int letters) {
    return lettersShrink + popIn(letters);
}

double beforeClock(int letters) {
    return beforeFirstWord + letterStep * letters + countIn;
}

double startAndEnd(int letters) {
    return beforeClock(letters) + curtain;
}

} // namespace backend::playTimes
