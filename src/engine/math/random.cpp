#include "engine/math/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so we scale it ourselves.
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

float Random::Between(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Integer(int min, int limit) {
    if (limit <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Generator()() * count) >> 32));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
