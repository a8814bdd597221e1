/*
 * Paints the stock particle pictures in code, pixel by pixel, the first time each is asked for.
 * Shade gives the colour at a point and Paint runs it over a bitmap. From there one cache keeps a
 * single texture for each look, and the other keeps a chain of separately halved textures with the
 * measured reach. Both caches last as long as the program, and a map does not move its entries, so
 * the references handed out stay valid.
 */
#include "engine/render/effects/particle_look.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/noise.hpp>

#include "engine/render/gpu/texture.h"
#include "engine/render/gpu/vertex.h"

namespace engine {
namespace {

constexpr float clearBeyond = 0.97f;  // of the way out from the middle, for every look

// `point` runs from -1 to 1 across the picture. Nothing lies beyond `clearBeyond`, for an emitter leaves
// the corners out.
Color Shade(ParticleLook look, const Vec2& point) {
    const float radius = glm::length(point);
    // Gives 1 up to `edge - softness` and 0 from `edge` on. For the glow that means a fade over
    // the whole radius: at 0.485 it is half, and 0.5 to the power 1.5 leaves 0.35.
    const auto within = [](float distance, float edge, float softness) {
        return 1 - glm::smoothstep(edge - softness, edge, distance);
    };
    const float glow = std::pow(within(radius, 0.97f, 0.97f), 1.5f);
    switch (look) {
        case ParticleLook::Soft:
            return colors::white.WithAlpha(glow);
        case ParticleLook::Disc:
            return colors::white.WithAlpha(within(radius, 0.95f, 0.1f));
        case ParticleLook::Puff: {
            // The noise pushes the edge in and out as well as shading the puff; the second factor
            // still brings the alpha to 0 at 0.97 where a lump bulges too far.
            const float lumps = glm::perlin(point * 1.9f + 3.3f) + 0.5f * glm::perlin(point * 4.1f + 7.7f);
            const float light = 0.88f + 0.16f * lumps;
            return {light, light, light,
                    within(radius - 0.22f * lumps, 0.85f, 0.4f) * within(radius, 0.97f, 0.15f)};
        }
        case ParticleLook::Ring:
            // The cube keeps the inner slope faint: at radius 0.75, half way from 0.6 to 0.9, the
            // alpha is 0.125.
            return colors::white.WithAlpha(within(radius, 0.96f, 0.06f) *
                                           std::pow(InverseLerp(0.6f, 0.9f, radius), 3.0f));
        case ParticleLook::Star: {
            // The sum of roots is small near the axes and large between them, which makes four
            // points. It fades out at 0.30 along a diagonal, but would pass 1 along an axis, so
            // the round factor ends the rays.
            const float rays =
                within(std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)), 1.1f, 0.45f);
            return colors::white.WithAlpha((rays + glow * glow * 0.6f) * within(radius, 0.97f, 0.2f));
        }
        case ParticleLook::Shard: {
            // The largest of three distances from slanted lines is negative only inside the
            // triangle that they enclose.
            const float outside =
                std::max({point.y - 0.4f * point.x - 0.7f, 0.95f * point.x - 0.3f * point.y - 0.25f,
                          -0.97f * point.x - 0.2f * point.y - 0.2f});
            const float light = point.x < 0 ? 0.78f : 1;
            return {light, light, light, within(outside, 0, 0.05f) * within(radius, 0.97f, 0.05f)};
        }
    }
    return colors::white;
}

Bitmap Paint(ParticleLook look) {
    constexpr int side = lookPixels;
    Bitmap bitmap{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples the middle of each pixel: of 128, the first lies at -0.992 and the last at
            // 0.992.
            const PackedColor pixel = Shade(look, (Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f);
            bitmap.bytes.insert(bitmap.bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return bitmap;
}

// Each pixel the mean of four, as a driver makes the smaller copies of a picture.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{bitmap.width / 2, bitmap.height / 2};
    const auto byte = [&](int x, int y, int channel) {
        return bitmap
            .bytes[(static_cast<std::size_t>(y) * bitmap.width + x) * Bitmap::bytesPerPixel + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < Bitmap::bytesPerPixel; ++channel) {
                // Adding 2 before the division rounds to the nearest: a sum of 43 gives 11, not
                // 10. An odd last row or column would be left out, but 128 halves evenly through
                // all the levels.
                const int sum = byte(2 * x, 2 * y, channel) + byte(2 * x + 1, 2 * y, channel) +
                                byte(2 * x, 2 * y + 1, channel) + byte(2 * x + 1, 2 * y + 1, channel);
                half.bytes.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

}  // namespace

const std::shared_ptr<Texture>& TextureOf(ParticleLook look) {
    static std::map<ParticleLook, std::shared_ptr<Texture>> painted;
    auto& texture = painted[look];
    if (!texture) texture = std::make_shared<Texture>(Paint(look), modelSampling);
    return texture;
}

namespace {

// What a particle of a look is drawn with, from one painting of it.
struct ForParticles {
    std::array<std::shared_ptr<Texture>, lookLevels> levels;
    float reach = 0;
};

// How far out the picture has any colour; a pixel is blended up to one pixel away from its middle.
float ReachOf(const Bitmap& bitmap) {
    const float pixel = 2.0f / static_cast<float>(bitmap.width);
    float farthest = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a > 0)
                farthest = std::max(farthest, glm::length((Vec2(x, y) + 0.5f) * pixel - 1.0f));
        }
    }
    // A pixel of a 128 wide picture is 0.0156, so a farthest pixel at 0.90 gives 0.916, while one
    // at 0.96 is held to 0.97.
    return std::min(farthest + pixel, clearBeyond);
}

const ForParticles& PaintedForParticles(ParticleLook look) {
    static std::map<ParticleLook, ForParticles> painted;
    auto [entry, isNew] = painted.try_emplace(look);
    ForParticles& result = entry->second;
    if (!isNew) return result;

    Bitmap bitmap = Paint(look);
    // Measured before the loop, which replaces the bitmap with ever smaller copies.
    result.reach = ReachOf(bitmap);
    for (auto& texture : result.levels) {
        texture = std::make_shared<Texture>(bitmap);
        bitmap = Halved(bitmap);
    }
    return result;
}

}  // namespace

const std::shared_ptr<Texture>& TextureOf(ParticleLook look, int level) {
    return PaintedForParticles(look).levels[std::clamp(level, 0, lookLevels - 1)];
}

float LookReach(ParticleLook look) {
    return PaintedForParticles(look).reach;
}

int LookLevelFor(float pixelsAcross) {
    // Rounds to the nearest level on a scale of doublings: 40 pixels give log2(3.2) = 1.68, so
    // level 2, which is 32 across. Widths above 128 clamp to level 0, and a width of 0 is raised
    // to 1e-3 and ends at the last level.
    const float shrink = lookPixels / std::max(pixelsAcross, 1e-3f);
    return std::clamp(static_cast<int>(std::floor(std::log2(shrink) + 0.5f)), 0, lookLevels - 1);
}

}  // namespace engine
