#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace nvvideo {

// A repeatable random number in 0..1 for a pair of integers.
inline float Hash(int a, int b) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(a) * 0x9E3779B1u + static_cast<std::uint32_t>(b) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    return static_cast<float>((bits ^ bits >> 16) & 0xFFFFFF) / 0x1000000;
}

// Repeatable random numbers, one after another.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}

    float Between(float low, float high) { return low + (high - low) * Hash(seed, ++rolls); }
    bool Chance(float share) { return Between(0, 1) < share; }

    // A place within the circle of radius 1.
    glm::vec2 InDisc();

private:
    int seed;
    int rolls = 0;
};

// Cloudy noise within about -1..1 that repeats every 1 in both directions. It is worked out once, into a
// table, because painting the landscape asks for millions of values.
class Noise {
public:
    // `size` is the table's side, `cells` the number of the coarsest blobs along it; both are powers of two.
    // Each finer layer of blobs is `roughness` times as strong as the one before.
    Noise(int size, int cells, float roughness, int seed);

    float At(float x, float y) const {
        constexpr float bias = 64;  // keeps the place positive, so that truncating rounds down
        const glm::vec2 place = (glm::vec2(x, y) + bias) * static_cast<float>(size);
        const glm::ivec2 cell(place);
        const glm::vec2 within = place - glm::vec2(cell);
        return glm::mix(glm::mix(Value(cell.x, cell.y), Value(cell.x + 1, cell.y), within.x),
                        glm::mix(Value(cell.x, cell.y + 1), Value(cell.x + 1, cell.y + 1), within.x),
                        within.y);
    }

    float At(glm::vec2 place) const { return At(place.x, place.y); }

private:
    float Value(int x, int y) const { return values.data()[(y & (size - 1)) * size + (x & (size - 1))]; }
    void AddLayer(int cells, float strength, int seed);

    int size;
    std::vector<float> values;
};

}  // namespace nvvideo
