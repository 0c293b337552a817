#pragma once

#include <cstdint>

namespace engine {

// Uniform random numbers. The same seed gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Both ends are included.
    int between(int lowest, int highest);
    float between(float lowest, float highest);

private:
    std::uint64_t next();

    std::uint64_t state;
};

} // namespace engine
