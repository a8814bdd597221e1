/*
 * Fills a square of values with layers of gradient noise, each twice as fine as the one before and
 * scaled by `roughness`. The grids wrap at their edges, so the square repeats without a seam, and
 * each layer has its own seed.
 */
#include "nvvideo/practice/picture/noise.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace nvvideo {

glm::vec2 Dice::InDisc() {
    const float angle = Between(0, glm::two_pi<float>());
    // Without the root, points would crowd the middle: half the radius holds only a quarter of the
    // area.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Between(0, 1));
}

Noise::Noise(int size, int cells, float roughness, int seed)
    : size(size), values(static_cast<std::size_t>(size) * size) {
    for (float strength = 1; cells < size; cells *= 2, strength *= roughness) {
        AddLayer(cells, strength, seed + cells);
    }
}

// Gradient noise: each corner of a grid slopes in a random direction.
void Noise::AddLayer(int cells, float strength, int seed) {
    Dice dice(seed);
    std::vector<glm::vec2> slopes(static_cast<std::size_t>(cells) * cells);
    for (glm::vec2& slope : slopes) slope = dice.InDisc() * (1.5f * strength);

    const float scale = static_cast<float>(cells) / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 place = (glm::vec2(x, y) + 0.5f) * scale;
            const glm::ivec2 cell(place);
            const glm::vec2 within = place - glm::vec2(cell);
            const auto corner = [&](int right, int up) {
                // The mask wraps a corner past the last one to the first, and needs `cells` to be
                // a power of two.
                const int index = ((cell.y + up) & (cells - 1)) * cells + ((cell.x + right) & (cells - 1));
                return glm::dot(slopes[index], within - glm::vec2(right, up));
            };
            const glm::vec2 blend = within * within * (3.f - 2.f * within);
            values[y * size + x] += glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x),
                                             glm::mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
        }
    }
}

}  // namespace nvvideo
