#pragma once

#include <cmath>
#include <random>

#include "engine/math/vector.h"

namespace engine {

// Chance for what is only looked at. It is apart from the world's random source, so that a new spark or
// tree never changes how a game goes, and a seed gives the same scenery with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : source(seed * 2654435761u + 1) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(source() >> 8) / static_cast<float>(1 << 23);
    }
    float Between(const Vec2& range) { return Between(range.x, range.y); }
    std::size_t Below(std::size_t count) { return (source() >> 8) % count; }

    // Each coordinate between -1 and 1.
    Vec3 InCube() { return Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

    // A direction at most `degrees` away from +z.
    Vec3 InCone(float degrees) {
        const float z = Between(std::cos(glm::radians(degrees)), 1);
        const float around = glm::radians(Between(0, 360));
        return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
    }

private:
    std::minstd_rand source;  // 31 bits a throw
};

}  // namespace engine
