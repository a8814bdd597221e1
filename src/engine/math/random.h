#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

// The one source of chance, for the main thread. The same seed gives the same numbers on every machine;
// without a seed each run is different.
class Random {
public:
    static void Seed(std::uint32_t seed);

    // 0..1, both included.
    static float Value();
    static float Between(float min, float max);

    // From `min` up to but not including `limit`; `min` when there is no such number.
    static int Integer(int min, int limit);

    static Vec3 InsideUnitSphere();
};

}  // namespace engine
