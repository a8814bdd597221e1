#include "engine/render/gpu/pixel_area.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

const PixelArea whole{{0, 0}, {1137, 640}};

bool Holds(const std::vector<PixelArea>& parts, glm::ivec2 pixel) {
    return std::ranges::any_of(parts, [&](const PixelArea& part) {
        return glm::all(glm::greaterThanEqual(pixel, part.min)) && glm::all(glm::lessThan(pixel, part.max));
    });
}

// What is cleared must hold every pixel that was drawn on, in few parts, and cover much less than the whole
// where little was drawn.
TEST(PixelAreaTest, AFewRectanglesHoldAllThatWasDrawnOn) {
    std::mt19937 random(7);
    const auto scattered = [&](int count, int side) {
        std::vector<PixelArea> areas;
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 corner(random() % (1137 - side), random() % (640 - side));
            areas.push_back({corner, corner + side});
        }
        return areas;
    };
    const struct {
        std::vector<PixelArea> drawnOn;
        bool whole;  // whether all of it is the answer
    } cases[] = {
        {{}, false},
        {{{{10, 20}, {60, 40}}}, false},
        {{{{0, 0}, {40, 40}}, {{1100, 600}, {1137, 640}}}, false},  // two far apart, not one box
        {scattered(12, 40), false},
        {scattered(300, 16), true},  // all over it
        {{{{-50, -50}, {2000, 900}}}, true},
    };
    for (const auto& [drawnOn, isWhole] : cases) {
        const std::vector<PixelArea> parts = FewRectanglesAround(drawnOn, whole);
        EXPECT_LE(parts.size(), 8u);
        EXPECT_EQ(parts == std::vector{whole}, isWhole) << drawnOn.size();
        std::int64_t pixels = 0;
        for (const PixelArea& part : parts) {
            EXPECT_EQ(part.Within(whole), part);
            pixels += part.Pixels();
        }
        if (!isWhole) {
            EXPECT_LT(pixels, whole.Pixels() / 2) << drawnOn.size();
        }
        for (const PixelArea& area : drawnOn) {
            const PixelArea inside = area.Within(whole);
            for (const glm::ivec2& corner :
                 {inside.min, inside.max - 1, glm::ivec2(inside.min.x, inside.max.y - 1)})
                EXPECT_TRUE(Holds(parts, corner)) << corner.x << "," << corner.y;
        }
    }
}

}  // namespace
}  // namespace engine
