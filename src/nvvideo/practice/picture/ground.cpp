/*
 * Draws one row of ground by casting each column's ray onto a level plane and sampling the
 * farmland map where it lands. Near the eye the colour is scaled by a repeating picture of grains,
 * whose channel the map's alpha selects; farther off it sinks into the haze. The first rays below
 * the horizon are blended with the pixels already in the row, so the sky must be there first.
 */
#include "nvvideo/practice/picture/ground.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "nvvideo/practice/picture/daylight.h"
#include "nvvideo/practice/picture/farmland.h"
#include "nvvideo/practice/picture/noise.h"

namespace nvvideo {
namespace {

constexpr int grainSide = 512;  // pixels
// The grain repeats after 512 / 16 = 32 map pixels, or 24 m, which puts 24 rows a metre apart.
constexpr float grainPerMapPixel = 16;
constexpr float cropRowsPerGrain = 24;       // a metre apart
constexpr float grainFootprintLimit = 1.5f;  // map pixels; beyond it the grain has blurred away
constexpr float farthestMetres = 20000;

// The ground is seen at a slant, so a pixel covers a long thin strip of it. Blurring by the strip's whole
// length would smear the fields; this share of it keeps them crisp without making them sparkle.
constexpr float slantBlur = 0.3f;

Bitmap PaintGrains() {
    const Noise tufts(grainSide, 16, 0.86f, 17);
    Bitmap grains(grainSide, grainSide);
    for (int y = 0; y < grainSide; ++y) {
        for (int x = 0; x < grainSide; ++x) {
            const glm::vec2 unit = glm::vec2(x, y) / static_cast<float>(grainSide);
            const float tuft = tufts.At(unit);
            const float speck = Hash(x, y) - 0.5f;
            const glm::vec2 rows = glm::sin(unit * (cropRowsPerGrain * glm::two_pi<float>()) + 0.6f * tuft);
            const float rough = 128 + 11 * tuft + 24 * speck;
            const float grass = 128 + 19 * tuft + 30 * speck;
            grains.At(x, y) =
                Pack({grass, rough + 20 * rows.x, rough + 20 * rows.y}, 128 + 6 * tuft + 26 * speck);
        }
    }
    return grains;
}

// 128 leaves a colour alone. At 160, 200 becomes 250, and 240 would become 300 but is held at 255.
// The alpha comes out as zero.
Pixel Brighten(Pixel colour, std::uint32_t by128ths) {
    const auto channel = [&](std::uint32_t index) {
        return std::min(Channel(colour, index) * by128ths >> 7, 255u) << (8 * index);
    };
    return channel(0) | channel(1) | channel(2);
}

}  // namespace

Ground::Ground(Bitmap farmlandMap) : map(std::move(farmlandMap)), grains(PaintGrains()) {}

void Ground::Draw(const View& view, int y, int first, int end, Pixel* row) const {
    const auto onMap = [](glm::vec3 ray) {
        return Farmland::DirectionOnMap({ray.x, ray.z}) * Farmland::pixelsPerMetre;
    };
    const glm::vec3 leftRay = view.Ray(0, static_cast<float>(y));
    const glm::vec2 eye = Farmland::PlaceOnMap({view.eye.x, view.eye.z}) * Farmland::pixelsPerMetre;
    const glm::vec2 leftRun = onMap(leftRay);
    const glm::vec2 runPerColumn = onMap(view.perColumn);
    const float widthPerDepth = Farmland::pixelsPerMetre / view.focalLength.x;

    for (int x = first; x < end; ++x) {
        const float column = static_cast<float>(x);
        const float fall = std::max(-(leftRay.y + view.perColumn.y * column), firstFall);
        const float slant = 1 / fall;
        // From 10 m up, a ray that falls 0.1 for each unit of depth meets the ground at a depth of
        // 100 m.
        const float depth = std::min(view.eye.y * slant, farthestMetres);
        const glm::vec2 place = eye + (leftRun + runPerColumn * column) * depth;
        // At a fall of 0.1 the slant makes the footprint 10 * 0.3 = 3 times the pixel's width; on
        // a steep look down it never drops below that width.
        const float footprint = depth * widthPerDepth * std::max(slant * slantBlur, 1.f);

        Pixel colour = map.Sample(place, footprint);
        if (footprint < grainFootprintLimit) colour = WithGrain(colour, place, footprint);
        colour = Mix(colour, view.haze[x], Weight(daylight::HazeShare(depth)));
        // A fall of 0.005 is halfway between the two limits and shows half of each.
        if (fall < fullFall)
            colour = Mix(row[x], colour, Weight((fall - firstFall) / (fullFall - firstFall)));
        row[x] = colour | opaque;
    }
}

inline Pixel Ground::WithGrain(Pixel colour, glm::vec2 place, float footprint) const {
    const std::uint32_t grain = Alpha(map.Full().At(static_cast<int>(place.x), static_cast<int>(place.y)));
    return Brighten(colour,
                    Channel(grains.Sample(place * grainPerMapPixel, footprint * grainPerMapPixel), grain));
}

}  // namespace nvvideo
