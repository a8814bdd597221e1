/*
 * Builds the sky as one mesh of coloured corners: a dome first, then stars, a sun and clouds on
 * the same sphere. Every corner goes through At, which turns azimuth and elevation into a
 * direction and mixes the shape's colour with the sky colour at that height, so fading is worked
 * out here in the corner colours. Stars and clouds draw from one sequence of dice, so a changed
 * star count also moves the clouds; the sun draws none.
 */
#include "engine/render/shapes/sky_shape.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/attributes.h"
#include "engine/render/dice.h"

namespace engine {
namespace {

using Corner = Geometry::Corner;

// Each shape blends with the bare sky, not with shapes added before it. Corners run clockwise in a
// plan with azimuth to the right and elevation up, and a new shape must keep that winding to face
// the same way.
class SkyPainter {
public:
    explicit SkyPainter(const Properties& element)
        : zenith(element.Get<Color>("zenith", {0.16f, 0.4f, 0.78f, 1})),
          horizon(element.Get<Color>("horizon", {0.81f, 0.9f, 0.96f, 1})),
          middle(element.Get<Color>("middle", Lerp(horizon, zenith, 0.6f))),
          ground(element.Get<Color>("ground", horizon)),
          dice(element.Get("seed", 1)) {}

    void AddDome() {
        // Shade bends at -10, 0, middleElevation and 45 degrees, so each of these needs a ring;
        // without one, the blend between corners would cut across the bend.
        constexpr std::array elevations{-90.0f, -10.0f, 0.0f, 5.0f, 11.0f, middleElevation, 45.0f, 90.0f};
        constexpr int segments = 16;
        constexpr float step = 360.0f / segments;
        for (int segment = 0; segment < segments; ++segment) {
            const float left = static_cast<float>(segment) * step;
            for (std::size_t ring = 0; ring + 1 < elevations.size(); ++ring) {
                const float low = elevations[ring];
                const float high = elevations[ring + 1];
                sky.AddQuad(At({left, low}), At({left, high}), At({left + step, high}),
                            At({left + step, low}));
            }
        }
    }

    void AddStar() {
        constexpr float size = 0.11f;
        // The arcsine of an even draw spreads stars evenly over the sphere's area instead of
        // crowding them near the zenith. The limits keep them between about 7 and 78.5 degrees.
        const Vec2 place(dice.Between(0, 360), glm::degrees(std::asin(dice.Between(0.12f, 0.98f))));
        const float brightness = dice.Between(0.3f, 1);
        const auto point = [&](float angle) {
            return At(Around(place, angle, size), colors::white, brightness);
        };
        sky.AddTriangle(point(0), point(120), point(240));
    }

    // A disc, and around it rings that fade into the sky behind them.
    void AddSun(const Vec2& place, const Color& color, float size) {
        // With size 2.5 the full colour reaches 2.5 degrees from the centre and the glow ends at
        // 15, where strength 0 meets the sky without an edge.
        constexpr std::array<Vec2, 6> radiusAndStrength{Vec2(0, 1),    Vec2(1, 1),       Vec2(1.12f, 0.6f),
                                                        Vec2(2, 0.3f), Vec2(3.6f, 0.1f), Vec2(6, 0)};
        constexpr int segments = 20;
        const auto point = [&](std::size_t ring, int segment) {
            const Vec2 where = Around(place, 360.0f * static_cast<float>(segment) / segments,
                                      size * radiusAndStrength[ring].x);
            return At(where, color, radiusAndStrength[ring].y);
        };
        for (std::size_t ring = 0; ring + 1 < radiusAndStrength.size(); ++ring) {
            for (int i = 0; i < segments; ++i) {
                sky.AddQuad(point(ring, i), point(ring + 1, i), point(ring + 1, i + 1), point(ring, i + 1));
            }
        }
    }

    // A row of humps on a level base, paler the nearer it is to the horizon.
    void AddCloud(const Color& color) {
        constexpr int humps = 3;
        constexpr int segments = 7;
        const Vec2 base(dice.Between(0, 360), dice.Between(5, 30));
        const float width = dice.Between(2.5f, 4.5f) + base.y * 0.1f;
        const float strength = glm::mix(0.5f, 0.95f, base.y / 30);
        for (int hump = 0; hump < humps; ++hump) {
            // Humps reach one width to either side and stand 0.8 to 1.2 widths apart, so
            // neighbours overlap.
            const Vec2 foot = base + Vec2(static_cast<float>(hump - 1) * width * dice.Between(0.8f, 1.2f), 0);
            const Vec2 size(width,
                            width * (hump == 1 ? dice.Between(0.5f, 0.7f) : dice.Between(0.22f, 0.4f)));
            const auto point = [&](const Vec2& offset) {
                // The tallest hump, 0.7 of the width, gets 0.6 + 0.385 = 0.985 of the strength at
                // its top, so the blend stays below 1.
                return At(foot + offset, color, strength * (0.6f + 0.55f * offset.y / width));
            };
            const auto rim = [&](int i) {
                const float angle = glm::pi<float>() * static_cast<float>(i) / segments;
                return point(Vec2(-std::cos(angle), std::sin(angle)) * size);
            };
            // A fan from the left end of the base; starting at 0 would give a triangle without
            // area.
            for (int i = 1; i < segments; ++i) sky.AddTriangle(rim(0), rim(i), rim(i + 1));
        }
    }

    Geometry sky;

private:
    static constexpr float middleElevation = 20;

    static Vec2 Around(const Vec2& place, float clockDegrees, float radius) {
        const float angle = glm::radians(clockDegrees);
        // A degree of azimuth shrinks with the cosine of the elevation, so at 60 degrees the
        // offset is doubled to keep the shape round.
        return place + Vec2(std::sin(angle) / std::cos(glm::radians(place.y)), std::cos(angle)) * radius;
    }

    Color Shade(float elevation) const {
        if (elevation < 0) return Lerp(horizon, ground, -elevation / 10);
        // At elevation 5 this is a quarter of the way from horizon to middle.
        if (elevation < middleElevation) return Lerp(horizon, middle, elevation / middleElevation);
        return Lerp(middle, zenith, (elevation - middleElevation) / 25);
    }

    // The sky at an azimuth and elevation, with `strength` of another colour over it.
    Corner At(const Vec2& place, const Color& over = {}, float strength = 0) const {
        return {CompassDirection(place), Lerp(Shade(place.y), over, strength)};
    }

    // Members are initialised in this order, and the defaults of middle and ground read the
    // colours declared before them.
    Color zenith;
    Color horizon;
    Color middle;
    Color ground;
    Dice dice;
};

}  // namespace

Geometry BuildSky(const Properties& element) {
    SkyPainter painter(element);
    painter.AddDome();
    for (int stars = element.Get("stars", 0); stars > 0; --stars) painter.AddStar();
    const Color sunColor = element.Get<Color>("sunColor", {1, 0.96f, 0.86f, 1});
    const float sunSize = element.Get("sunSize", 2.5f);
    if (element.Has("sun")) painter.AddSun(element.Get("sun", Vec2(0)), sunColor, sunSize);
    const Color cloudColor = element.Get<Color>("cloudColor");
    for (int clouds = element.Get("clouds", 0); clouds > 0; --clouds) painter.AddCloud(cloudColor);
    // A member of a local is not moved implicitly; without the move the mesh would be copied.
    return std::move(painter.sky);
}

}  // namespace engine
