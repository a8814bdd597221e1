/*
 * Builds the triangles of the basic shapes around their own origin, without texture coordinates.
 * BuildPrimitive picks a builder by element name. The round shapes describe a profile of (radius,
 * height) points, which Turn sweeps about the y axis in the steps that Sweep reads; TurnBody also
 * closes the cuts of a part turn. Box, Quad, Extrusion and Tube set their corners directly. The
 * order of points decides which way faces look, so a profile must run up the outside, and an
 * outline anticlockwise.
 */
#include "engine/render/shapes/primitives.h"

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/properties.h"
#include "engine/render/attributes.h"
#include "engine/render/shapes/sky_shape.h"

namespace engine {
namespace {

using Corner = Geometry::Corner;

constexpr float fullTurn = 360;

// Lays what was turned about y onto the xy plane, so that its angles run from +x over +y.
const Mat4 standUpright(Vec4(1, 0, 0, 0), Vec4(0, 0, -1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// How a profile is turned about the y axis.
struct Sweep {
    Sweep(const Properties& element, int usualSegments)
        : segments(ReadCount(element, "segments", usualSegments, 1)),
          start(element.Get("start", 0.0f)),
          arc(element.Get("arc", fullTurn)) {}

    float Angle(int step) const {
        // Steps run from 0 to `segments` inclusive: with 8 segments and a full turn, step 2 lies
        // at 90 degrees and step 8 meets step 0.
        return start + arc * static_cast<float>(step) / static_cast<float>(segments);
    }

    // Takes a profile's (radius, height) to where it lies after `step` segments.
    Mat4 Placement(int step) const { return glm::rotate(Mat4(1), -glm::radians(Angle(step)), Vec3(0, 1, 0)); }

    int segments;
    float start;
    float arc;
};

// The profile runs upward along the outside. `colors` is empty or has a colour for each of its points.
Geometry Turn(std::span<const Vec2> profile, const Sweep& sweep, std::span<const Color> colors = {}) {
    const auto corner = [&](std::size_t point, int step) {
        // The angle runs from +x towards +z: the profile point (0.5, 1) at 90 degrees lands at (0,
        // 1, 0.5).
        const Vec2 out = OnCircle(sweep.Angle(step)) * profile[point].x;
        return Corner{{out.x, profile[point].y, out.y},
                      colors.empty() ? std::nullopt : std::optional(colors[point])};
    };
    Geometry geometry;
    for (int step = 0; step < sweep.segments; ++step) {
        for (std::size_t point = 0; point + 1 < profile.size(); ++point) {
            // Up one edge and down the next makes the quad face outward. Where a profile point
            // lies on the axis, two corners coincide and AddQuad leaves a single triangle.
            geometry.AddQuad(corner(point, step), corner(point + 1, step), corner(point + 1, step + 1),
                             corner(point, step + 1));
        }
    }
    return geometry;
}

// As `Turn`, for the profile of a body: the two cuts of a part turn are closed.
Geometry TurnBody(std::span<const Vec2> profile, const Sweep& sweep, std::span<const Color> colors = {}) {
    Geometry geometry = Turn(profile, sweep, colors);
    if (sweep.arc < fullTurn) {
        // The filled profile faces -z, which at the start of the sweep is away from the body.
        // These faces get no colours from `colors`, so a later `color` paints them.
        geometry.AddPolygon(profile, sweep.Placement(0));
        // The profile is flat, so flipping z moves nothing; it only makes Append reverse the
        // faces, to look out of the far end.
        geometry.AddPolygon(profile, glm::scale(sweep.Placement(sweep.segments), Vec3(1, 1, -1)));
    }
    return geometry;
}

Geometry Box(const Properties& element) {
    const Vec3 half = element.Get("size", Vec3(1)) / 2.0f;
    const Vec2 taper = element.Get("taper", Vec2(1));
    const Vec2 lean = element.Get("lean", Vec2(0));
    const std::array<Vec2, 4> signs{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};

    std::array<Corner, 4> low;
    std::array<Corner, 4> high;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 foot = signs[i] * Vec2(half.x, half.z);
        // Only the top is changed. With size 1, taper 0.5 and lean 0.2 in x, it spans -0.05 to
        // 0.45 there, while the bottom keeps -0.5 to 0.5.
        const Vec2 head = foot * taper + lean;
        low[i].position = {foot.x, -half.y, foot.y};
        high[i].position = {head.x, half.y, head.y};
    }
    Geometry box;
    for (std::size_t i = 0; i < 4; ++i) box.AddQuad(low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]);
    box.AddQuad(low[0], low[1], low[2], low[3]);
    // The corners run the other way round than at the bottom, so this face looks up. A taper of 0
    // leaves no area here, and the face is dropped.
    box.AddQuad(high[3], high[2], high[1], high[0]);
    return box;
}

Geometry Sphere(const Properties& element) {
    const float radius = element.Get("radius", 0.5f);
    const int rings = ReadCount(element, "rings", 5, 2);
    // A profile angle of -90 is the lower pole and 0 the equator. With 5 rings a sphere has a
    // point each 36 degrees, a dome each 18.
    const float lowest = element.Get("dome", false) ? 0 : -90;
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        profile.push_back(
            OnCircle(glm::mix(lowest, 90.0f, static_cast<float>(ring) / static_cast<float>(rings))) * radius);
    }
    // The cosine of 90 degrees is not exactly 0 in floats, and the corners at the pole have to
    // meet in one point.
    profile.back().x = 0;
    // Starting a dome at its centre adds a flat floor, and lets the cuts of a part turn be filled.
    if (lowest == 0) profile.insert(profile.begin(), Vec2(0));
    // This has to follow the insertion: until then the front of a dome is its rim, which would
    // collapse.
    profile.front().x = 0;
    return TurnBody(profile, Sweep(element, 8));
}

Geometry Frustum(const Properties& element, float usualTopShare) {
    const float radius = element.Get("radius", 0.5f);
    const float topRadius = element.Get("topRadius", radius * usualTopShare);
    const float half = element.Get("height", 1.0f) / 2;
    // The first and last stretch of the profile are the caps. In a cone the last two points
    // coincide, so the upper cap vanishes.
    const std::array<Vec2, 4> profile{Vec2(0, -half), Vec2(radius, -half), Vec2(topRadius, half),
                                      Vec2(0, half)};
    // Only the side wall between the two middle points is left. It encloses nothing, so Turn is
    // used and the cuts stay open.
    if (element.Get("open", false)) return Turn(std::span(profile).subspan(1, 2), Sweep(element, 8));
    return TurnBody(profile, Sweep(element, 8));
}

Geometry Torus(const Properties& element) {
    const Vec2 middle(element.Get("radius", 1.0f), 0);
    const float tube = element.Get("tube", 0.1f);
    const Vec2 half(tube, element.Get("depth", tube * 2) / 2);
    const int sides = ReadCount(element, "sides", 6, 3);
    const float sideAngle = fullTurn / static_cast<float>(sides);

    // A flat side faces outward, and lies as far out as `tube` says.
    const float toCorner = 1 / OnCircle(sideAngle / 2).x;
    std::vector<Vec2> profile;
    for (int side = 0; side <= sides; ++side) {
        // With 4 sides the corners lie at -45, 45, 135 and 225 degrees; `toCorner` is then 1.414,
        // which puts the outer side exactly `tube` from the middle. `side % sides` makes the last
        // point equal the first, so the profile closes without a gap.
        profile.push_back(middle +
                          OnCircle((static_cast<float>(side % sides) - 0.5f) * sideAngle) * half * toCorner);
    }
    Geometry torus = TurnBody(profile, Sweep(element, 24));
    // Turning about y leaves the hole along y. This takes y to -z and z to y, so an arc from 0 to
    // 180 degrees rises above the x axis.
    torus.Transform(standUpright);
    return torus;
}

Geometry Lathe(const Properties& element) {
    const auto profile = ReadList<Vec2>(element, "profile", 2);
    const auto colors = ReadList<Color>(element, "colors", 0);
    if (!colors.empty() && colors.size() != profile.size())
        element.Fail("colors needs one colour for each point");
    // Only a profile that closes on itself, or begins and ends on the axis, encloses something.
    // "0,0; 0.5,0; 0,1" is a body whose cuts get filled; "0.5,0; 0.5,1" is a bare wall.
    const bool isBody =
        profile.front() == profile.back() || (profile.front().x == 0 && profile.back().x == 0);
    return (isBody ? TurnBody(profile, Sweep(element, 8), colors) : Turn(profile, Sweep(element, 8), colors));
}

Geometry Disc(const Properties& element) {
    const std::array<Vec2, 2> profile{Vec2(element.Get("innerRadius", 0.0f), 0),
                                      Vec2(element.Get("radius", 0.5f), 0)};
    std::vector<Color> colors;
    // Colours set on the corners here survive the later painting, which fills only corners without
    // one.
    if (element.Has("edgeColor")) colors = {element.Get<Color>("color"), element.Get<Color>("edgeColor")};
    Geometry disc = Turn(profile, Sweep(element, 16), colors);
    // A flat profile that runs outward faces down. Turned over it faces up, and standing it
    // upright then points it to -z.
    disc.TurnInsideOut();
    disc.Transform(standUpright);
    return disc;
}

Geometry Quad(const Properties& element) {
    const Vec2 half = element.Get("size", Vec2(1)) / 2.0f;
    Geometry quad;
    quad.AddQuad({{-half.x, -half.y, 0}}, {{-half.x, half.y, 0}}, {{half.x, half.y, 0}},
                 {{half.x, -half.y, 0}});
    return quad;
}

Geometry Extrusion(const Properties& element) {
    auto outline = ReadList<Vec2>(element, "points", 3);
    float doubleArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // The sum is twice the signed area: a unit square gives 2 when anticlockwise and -2 when
        // clockwise. AddPolygon and the walls below both need the anticlockwise order.
        doubleArea += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (doubleArea < 0) std::ranges::reverse(outline);

    const float half = element.Get("depth", 1.0f) / 2;
    const Mat4 front = glm::translate(Mat4(1), Vec3(0, 0, -half));
    Geometry body;
    body.AddPolygon(outline, front);
    // Without depth, the back would lie on the front and the walls would have no area.
    if (half == 0) return body;

    // Mirroring the front in z puts it at +half, and Append reverses its faces so that they look
    // to +z.
    body.AddPolygon(outline, glm::scale(Mat4(1), Vec3(1, 1, -1)) * front);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        body.AddQuad({Vec3(outline[i], -half)}, {Vec3(next, -half)}, {Vec3(next, half)},
                     {Vec3(outline[i], half)});
    }
    return body;
}

Geometry Tube(const Properties& element) {
    const auto path = ReadList<Vec3>(element, "points", 2);
    const float radius = element.Get("radius", 0.1f);
    const float endRadius = element.Get("endRadius", radius);
    const auto sides = static_cast<std::size_t>(ReadCount(element, "sides", 4, 3));
    const std::size_t last = path.size() - 1;

    // Each ring inherits its sideways direction from the one before, so the tube does not twist.
    std::vector<Corner> rings;
    // The starting direction must not lie along the path, or nothing would be left of it once the
    // part along the path is taken away below.
    Vec3 side = std::abs(glm::normalize(path[1] - path[0]).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (std::size_t at = 0; at <= last; ++at) {
        // At a bend the ring faces along the line from the point before to the point after; at the
        // ends, along the only segment. Those two points must differ, as a zero vector has no
        // direction. Taking the maximum before subtracting keeps the unsigned index from wrapping.
        const Vec3 along =
            glm::normalize(path[std::min(at + 1, last)] - path[std::max<std::size_t>(at, 1) - 1]);
        side = glm::normalize(side - along * glm::dot(side, along));
        // The radius changes by point, not by length: three points from 0.2 to 0.1 get 0.2, 0.15
        // and 0.1.
        const float ringRadius =
            glm::mix(radius, endRadius, static_cast<float>(at) / static_cast<float>(last));
        for (std::size_t i = 0; i < sides; ++i) {
            const Vec2 out =
                OnCircle((static_cast<float>(i) + 0.5f) * fullTurn / static_cast<float>(sides)) * ringRadius;
            rings.push_back({path[at] + side * out.x + glm::cross(side, along) * out.y});
        }
    }

    // The rings lie one after another in `rings`; the remainder joins the last side to the first.
    const auto corner = [&](std::size_t at, std::size_t i) { return rings[at * sides + i % sides]; };
    Geometry tube;
    for (std::size_t i = 0; i < sides; ++i) {
        for (std::size_t at = 0; at < last; ++at) {
            tube.AddQuad(corner(at, i), corner(at + 1, i), corner(at + 1, i + 1), corner(at, i + 1));
        }
        // Both ends are closed by fans from corner 0, the far one in reverse so that it looks the
        // other way. AddTriangle drops the fan's first and last triangle, which have no area.
        tube.AddTriangle(corner(0, 0), corner(0, i), corner(0, i + 1));
        tube.AddTriangle(corner(last, 0), corner(last, i + 1), corner(last, i));
    }
    return tube;
}

}  // namespace

std::optional<Geometry> BuildPrimitive(const Properties& element) {
    static const std::map<std::string_view, Geometry (*)(const Properties&)> builders{
        {"Box", Box},
        {"Cone", [](const Properties& cone) { return Frustum(cone, 0); }},
        {"Cylinder", [](const Properties& cylinder) { return Frustum(cylinder, 1); }},
        {"Disc", Disc},
        {"Extrude", Extrusion},
        {"Lathe", Lathe},
        {"Quad", Quad},
        {"Sky", BuildSky},
        {"Sphere", Sphere},
        {"Torus", Torus},
        {"Tube", Tube},
    };
    const auto found = builders.find(element.Element());
    // ShapeBuilder makes an error of an empty result, so a new shape only needs its entry in the
    // table.
    return found == builders.end() ? std::nullopt : std::optional(found->second(element));
}

}  // namespace engine
