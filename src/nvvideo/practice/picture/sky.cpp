/*
 * Paints the far scenery once into a panorama and then copies it into frames. The constructor
 * treats each panorama pixel as a direction and lays clear sky, clouds, sun and ridges over one
 * another in that order. Draw turns the frame's rays back into places in the panorama, so
 * SlopeOfRow and HeadingOfColumn must stay the inverse of PlaceInPanorama: a change to one side
 * alone shifts the scenery against the view.
 */
#include "nvvideo/practice/picture/sky.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "nvvideo/practice/picture/bands.h"
#include "nvvideo/practice/picture/daylight.h"
#include "nvvideo/practice/picture/noise.h"

namespace nvvideo {
namespace {

// The panorama's columns are bearings and its rows slopes (rise over run).
constexpr int columns = 4096;
// With 260 rows to a slope of 1, these reach from -0.03 up to 255 / 260 - 0.03, about 0.95 or 43
// degrees. PlaceInPanorama clamps steeper rays to the top.
constexpr int rows = 256;
constexpr float lowestSlope = -0.03f;
constexpr float rowsPerSlope = 260;
constexpr float columnsPerRadian = columns / glm::two_pi<float>();

float SlopeOfRow(int row) {
    return lowestSlope + static_cast<float>(row) / rowsPerSlope;
}

// Column 0 faces along +z and column 1024, a quarter turn on, along +x; atan2 in PlaceInPanorama
// takes x first to match.
glm::vec2 HeadingOfColumn(int column) {
    const float bearing = static_cast<float>(column) / columnsPerRadian;
    return {std::sin(bearing), std::cos(bearing)};
}

glm::vec2 PlaceInPanorama(glm::vec3 ray) {
    const float slope = ray.y / std::sqrt(ray.x * ray.x + ray.z * ray.z + 1e-9f);
    // The columns run from -2048 to 2048, the negative ones meaning the bearings of columns 2048
    // to 4095.
    return {std::atan2(ray.x, ray.z) * columnsPerRadian,
            glm::clamp((slope - lowestSlope) * rowsPerSlope, 0.f, rows - 2.f)};
}

// 1 at the sun, and a half where `offSun` (one minus the cosine of the angle to it) equals `width`.
float Glow(float offSun, float width) {
    return width / (width + offSun);
}

Colour ClearSky(Colour haze, float slope, float offSun) {
    constexpr Colour lowBlue(118, 176, 232);
    constexpr Colour highBlue(36, 98, 196);
    const float rise = glm::max(slope, 0.f);
    const Colour blue = glm::mix(lowBlue, highBlue, glm::smoothstep(0.05f, 0.75f, rise));
    // The haze's share is 1 at the horizon and below, 1 / 2 at a rise of 0.1 and 1 / 18 at 0.5.
    const Colour air = glm::mix(blue, haze, 1 / (1 + rise * (4 + 60 * rise)));
    return glm::mix(air, Colour(255, 244, 220), 0.62f * Glow(offSun, 0.022f));
}

Colour AddSun(Colour behind, float offSun) {
    // The factor above 1 and the limit make a flat disc: the glare is full while `offSun` is under
    // 0.35 * 0.0011, about 1.6 degrees from the sun's middle, and falls off beyond.
    const float glare = glm::min(1.35f * Glow(offSun, 0.0011f), 1.f);
    return glm::mix(behind, Colour(255, 253, 240), glare);
}

// Fair-weather clouds: flat bases at a height of 1, and domes that rise where a noise is strongest. A ray
// is followed through them in a few level slices.
class Clouds {
public:
    Colour Over(Colour sky, glm::vec2 heading, float slope, float offSun, float jitter) const {
        if (slope < lowest) return sky;
        const glm::vec2 run = heading * (scale / (slope + curvature));
        const Colour shade = glm::mix(Colour(150, 170, 204), sky, 0.25f);
        const Colour light = glm::mix(Colour(255, 252, 246), Colour(255, 244, 220), Glow(offSun, 0.1f));

        Colour sum(0);
        // Slices run from the nearest, lowest one up the ray, and `clear` is the share of sky
        // still seen through them. Two slices of the densest cover take it from 1 to 0.15 to
        // 0.0225, which ends the loop.
        float clear = 1;
        for (int slice = 0; slice < slices && clear > 0.03f; ++slice) {
            const float level = (static_cast<float>(slice) + jitter) / slices;
            const glm::vec2 place = origin + run * (1 + thickness * level);
            // The bar rises from 0.2 at the base towards 0.62 at the top, so a cloud narrows
            // upwards into a dome.
            const float mass = shapes.At(place) - threshold - 0.42f * level * level;
            // The puffs add about 0.13 at most, so hardly anything is lost by skipping their
            // lookup here.
            if (mass < -0.12f) continue;
            const float depth = mass + 0.13f * puffs.At(place * 9.f + level * 0.13f);
            if (depth <= 0) continue;

            const float sunward = shapes.At(place + sunStep) - shapes.At(place);
            const float lit = glm::clamp(0.72f + 0.9f * level - 1.9f * depth - 1.5f * sunward, 0.f, 1.f);
            const float cover = clear * glm::min(depth * 6, 0.85f);
            sum += glm::mix(shade, light, lit) * cover;
            clear -= cover;
        }
        return glm::mix(sky, sum + sky * clear, glm::smoothstep(lowest, 0.2f, slope) * 0.96f);
    }

private:
    static constexpr int slices = 10;
    static constexpr float lowest = 0.02f;     // slope below which they are lost in the haze
    static constexpr float curvature = 0.13f;  // bends the layer down to the horizon
    static constexpr float scale = 0.085f;     // larger makes them smaller
    static constexpr float thickness = 0.24f;
    static constexpr float threshold = 0.2f;  // higher leaves more blue
    static constexpr glm::vec2 origin{0.31f, 0.12f};
    static constexpr glm::vec2 sunStep{daylight::toSun.x * 0.008f, daylight::toSun.z * 0.008f};

    Noise shapes{512, 8, 0.52f, 11};
    Noise puffs{256, 8, 0.6f, 23};
};

// One range of hills or trees along the horizon. Heights are slopes.
struct Ridge {
    Colour colour;
    float haze;
    float height;
    float swell;  // how far its outline rises and falls
    float waves;  // how often the outline's noise goes round
    float leafiness;
};

// Painted in this order, each over the ones before. `waves` must stay whole: the noise repeats
// every 1, so only then does an outline meet its own start after a full turn.
constexpr Ridge ridgesFromTheBack[] = {
    {{92, 122, 170}, 0.62f, 0.052f, 0.060f, 3, 0},
    {{70, 108, 140}, 0.54f, 0.030f, 0.040f, 2, 0},
    {{72, 116, 92}, 0.50f, 0.016f, 0.022f, 3, 0.001f},
    {{44, 84, 58}, 0.42f, 0.005f, 0.006f, 9, 0.004f},
};

class Horizon {
public:
    static constexpr float highest = 0.13f;

    Colour Over(Colour colour, Colour haze, float turn, float slope) const {
        float seed = 0;
        for (const Ridge& ridge : ridgesFromTheBack) {
            seed += 0.23f;
            const float top = ridge.height + ridge.swell * noise.At(turn * ridge.waves, seed) +
                              ridge.leafiness * noise.At(turn * 96, seed);
            // A soft edge one row deep: half cover where the slope equals the top, full cover half
            // a row below it.
            const float cover = glm::clamp((top - slope) * rowsPerSlope + 0.5f, 0.f, 1.f);
            if (cover <= 0) continue;
            const float relief = noise.At(turn * ridge.waves * 8 + slope * 4, slope * 7 + seed);
            const float mist = 0.16f * (1 - glm::smoothstep(0.f, ridge.height * 1.3f, slope));
            const Colour land = ridge.colour * (1 + 0.24f * relief);
            colour = glm::mix(colour, glm::mix(land, haze, ridge.haze + mist), cover);
        }
        return colour;
    }

private:
    Noise noise{256, 4, 0.48f, 5};
};

}  // namespace

Sky::Sky() : panorama(columns, rows) {
    const Clouds clouds;
    const Horizon horizon;
    PaintInBands(columns, [&](int firstColumn, int endColumn) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const glm::vec2 heading = HeadingOfColumn(column);
            const Colour haze = daylight::Haze(heading);
            for (int row = 0; row < rows; ++row) {
                const float slope = SlopeOfRow(row);
                const glm::vec3 ray = glm::normalize(glm::vec3(heading.x, slope, heading.y));
                const float offSun = glm::max(1 - glm::dot(ray, daylight::toSun), 0.f);
                // Added before Pack cuts off fractions, this turns a channel of 100.3 into 101 in
                // about three pixels of ten and 100 in the rest, which hides bands. It also shifts
                // the cloud slices, so that the steps between them blur into grain.
                const float dither = Hash(column, row);

                Colour colour = ClearSky(haze, slope, offSun);
                colour = AddSun(clouds.Over(colour, heading, slope, offSun, 0.25f + dither / 2), offSun);
                if (slope < Horizon::highest) {
                    colour = horizon.Over(colour, haze, static_cast<float>(column) / columns, slope);
                }
                panorama.At(column, row) = Pack(colour + dither);
            }
        }
    });
}

// Only every few pixels are placed exactly; the way between them is as good as straight.
void Sky::Draw(const View& view, int y, int first, int end, Pixel* row) const {
    constexpr int stride = 12;
    const auto placeAt = [&](int x) {
        return PlaceInPanorama(view.Ray(static_cast<float>(x), static_cast<float>(y)));
    };
    glm::vec2 from = placeAt(first);
    for (int start = first; start < end; start += stride) {
        const glm::vec2 to = placeAt(start + stride);
        glm::vec2 way = to - from;
        // Takes the short way over the seam: from column 2040 to -2045 the difference is -4085,
        // which becomes 11. Otherwise these twelve pixels would run backwards round the whole
        // panorama.
        if (std::abs(way.x) > columns / 2.f) way.x -= std::copysign(static_cast<float>(columns), way.x);

        glm::ivec2 place(from * 256.f);
        const glm::ivec2 step(way * (256.f / stride));
        for (int x = start; x < std::min(start + stride, end); ++x, place += step) {
            row[x] = panorama.Sample(place.x, place.y);
        }
        from = to;
    }
}

}  // namespace nvvideo
