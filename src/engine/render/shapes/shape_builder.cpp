/*
 * Turns a tree of shape elements into one list of triangles. Build makes an element's geometry in
 * its own space, finishes it, then applies its pose; containers call Build for their children, so
 * the inner parts are complete before the outer ones. Repeat and Scatter copy built children to a
 * set of places. The builder remembers the last terrain it built, and Lift and Sowing ask it for
 * heights, so a terrain must come before whatever stands on it.
 */
#include "engine/render/shapes/shape_builder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/rotation.h"
#include "engine/render/attributes.h"
#include "engine/render/dice.h"
#include "engine/render/shapes/finish.h"
#include "engine/render/shapes/primitives.h"

namespace engine {
namespace {

Mat4 Moved(const Vec3& offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Pose(const Vec3& position, const Vec3& degrees, const Vec3& scale) {
    // Scale acts first, then rotation, then the move: with scale 2 and position 3,0,0 the
    // unrotated point (1,0,0) ends at (5,0,0).
    return glm::scale(Moved(position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

int AxisIndex(const Properties& element, char letter) {
    if (letter < 'x' || letter > 'z') element.Fail("an axis is x, y or z");
    return letter - 'x';
}

std::vector<Mat4> MirrorPlaces(const Properties& element) {
    std::vector<Mat4> places{Mat4(1)};
    for (const char letter : element.Get<std::string>("axis", "x")) {
        Vec3 flip(1);
        flip[AxisIndex(element, letter)] = -1;
        // Each letter doubles the places, so "xz" goes from 1 to 2 to 4. The loop runs over a copy
        // because push_back may move the vector's contents.
        for (const Mat4& place : std::vector(places)) places.push_back(glm::scale(place, flip));
    }
    return places;
}

std::vector<Mat4> RingPlaces(const Properties& element) {
    const int count = ReadCount(element, "count", 6, 1);
    Vec3 about(0);
    about[AxisIndex(element, element.Get<std::string>("axis", "y")[0])] = 1;
    const Mat4 outward =
        Moved((about == axis::forward ? axis::up : axis::forward) * element.Get("radius", 0.0f));
    const float start = element.Get("start", 0.0f);
    const float arc = element.Get("arc", 360.0f);
    // On a full turn the last copy stops one step short of the first: 6 copies stand 60 degrees
    // apart. A part turn has a copy at both ends: 5 copies over 180 degrees stand 45 apart. The
    // maximum prevents a division by zero for a single copy.
    const float step = arc / static_cast<float>(arc < 360 ? std::max(count - 1, 1) : count);

    std::vector<Mat4> places;
    places.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        // The copy moves outward first and is then turned, so it turns along with the ring.
        places.push_back(glm::mat4_cast(AngleAxis(start + step * static_cast<float>(i), about)) * outward);
    }
    return places;
}

std::vector<Mat4> ArrayPlaces(const Properties& element) {
    const glm::ivec3 count(element.Get("count", Vec3(1)));
    const Vec3 step = element.Get("step", Vec3(1));
    // Four copies with a step of 1 start at -1.5 and end at 1.5.
    const Vec3 first = element.Get("centered", false) ? -step * Vec3(count - 1) / 2.0f : Vec3(0);
    std::vector<Mat4> places;
    const int total = std::max(count.x * count.y * count.z, 0);
    places.reserve(total);
    // x runs fastest, then y, then z: with count 3,2,1 copy 4 stands at x = 1, y = 1, z = 0.
    for (int i = 0; i < total; ++i) {
        places.push_back(
            Moved(first + step * Vec3(i % count.x, i / count.x % count.y, i / count.x / count.y)));
    }
    return places;
}

// Finds the places of a <Scatter>, in its own space.
class Sowing {
public:
    Sowing(const Properties& element, const Mat4& pose, const std::optional<Terrain>& terrain)
        : pose(pose),
          terrain(terrain),
          area(element.Get("area", Vec2(100))),
          radii(element.Get("radii", Vec2(0))),
          heights(element.Get("heights", Vec2(-1e9f, 1e9f))),
          maxSlope(element.Get("maxSlope", 90.0f)),
          spacing(element.Get("spacing", 0.0f)) {
        for (const Properties& child : element.Children()) {
            if (child.Element() == "Avoid") avoided.emplace_back(child);
        }
    }

    // Nothing when many tries have found no room.
    std::optional<Vec3> NextPlace(Dice& dice) {
        constexpr int tries = 40;
        for (int i = 0; i < tries; ++i) {
            const Vec3 place = AnyPlace(dice);
            // An accepted place is remembered, so that later ones keep their spacing from it.
            if (Suits(place)) return taken.emplace_back(place);
        }
        return std::nullopt;
    }

private:
    Vec3 AnyPlace(Dice& dice) const {
        if (radii.y <= 0) return dice.InCube() * Vec3(area.x, 0, area.y) / 2.0f;
        // Drawing the square of the distance spreads places evenly over the ring's surface;
        // drawing the distance itself would crowd the middle. For radii 0 and 10, half of the
        // places lie beyond about 7.07.
        const float distance = std::sqrt(dice.Between(radii * radii));
        return CompassDirection({dice.Between(0, 360), 0}) * distance;
    }

    bool Suits(const Vec3& place) const {
        // Terrain and avoided plots are checked where the pose puts the place, but spacing is
        // measured in the scatter's own space: at scale 2, a spacing of 1 becomes 2.
        const Vec3 placed = pose * Vec4(place, 1);
        const Vec2 spot(placed.x, placed.z);
        if (terrain) {
            const float height = terrain->HeightAt(spot);
            if (height < heights.x || height > heights.y || terrain->SlopeDegreesAt(spot) > maxSlope)
                return false;
        }
        const auto crowds = [&](const Vec3& other) { return glm::distance(other, place) < spacing; };
        return std::ranges::none_of(avoided, [&](const Plot& plot) { return plot.Distance(spot) < 0; }) &&
               (spacing <= 0 || std::ranges::none_of(taken, crowds));
    }

    // Both references must outlive this object; Scatter keeps it only for the length of its own
    // call.
    const Mat4& pose;
    const std::optional<Terrain>& terrain;
    Vec2 area;
    Vec2 radii;
    Vec2 heights;
    float maxSlope;
    float spacing;
    std::vector<Plot> avoided;
    std::vector<Vec3> taken;
};

}  // namespace

Geometry ShapeBuilder::BuildChildren(const Properties& parent) {
    // One builder serves all children, so that later ones find the terrain an earlier one left.
    ShapeBuilder builder;
    Geometry whole;
    for (const Properties& child : parent.Children()) {
        // Build would fail on a <Float>, as it is neither a container nor a basic shape.
        if (child.Element() != "Float") whole.Append(builder.Build(child));
    }
    return whole;
}

Geometry ShapeBuilder::Build(const Properties& element) {
    const Mat4 pose = Pose(element.Get("position", Vec3(0)), element.Get("rotation", Vec3(0)),
                           element.Get("scale", Vec3(1)));
    Geometry geometry = BuildUnplaced(element, pose);
    // Finishing comes before the pose, so tiles, roughness and gradients are measured along the
    // element's own axes and in its unscaled units.
    FinishShape(element, geometry);

    const std::string& kind = element.Element();
    // Repeat and Scatter have already raised these copies one by one; lifting the whole as well
    // would add a height twice.
    const bool liftsEachCopy = kind == "Mirror" || kind == "Ring" || kind == "Array" || kind == "Scatter";
    const bool lifted = !liftsEachCopy && element.Get("onTerrain", false);
    geometry.Transform(lifted ? pose * Lift(element, Vec3(0), pose) : pose);
    return geometry;
}

Geometry ShapeBuilder::BuildUnplaced(const Properties& element, const Mat4& pose) {
    const std::string& kind = element.Element();
    if (kind == "Mirror") return Repeat(element, MirrorPlaces(element), pose);
    if (kind == "Ring") return Repeat(element, RingPlaces(element), pose);
    if (kind == "Array") return Repeat(element, ArrayPlaces(element), pose);
    if (kind == "Scatter") return Scatter(element, pose);
    if (kind == "Group") {
        Geometry group;
        for (const Properties& child : element.Children()) group.Append(Build(child));
        return group;
    }
    // Build would apply the pose to the triangles alone, and `terrain` would go on giving heights
    // for the old place.
    if (kind == "Terrain" && pose != Mat4(1)) element.Fail("a terrain is placed by \"center\" and \"level\"");

    std::optional<Geometry> shape =
        kind == "Terrain" ? terrain.emplace(element).Build(element) : BuildPrimitive(element);
    if (!shape) element.Fail(fmt::format("<{}> is no shape", kind));
    StretchTexture(*shape);
    return std::move(*shape);
}

Geometry ShapeBuilder::Repeat(const Properties& element, const std::vector<Mat4>& places, const Mat4& pose) {
    const bool onTerrain = element.Get("onTerrain", false);
    Geometry copies;
    for (const Properties& child : element.Children()) {
        // The child is built once, so its copies share the same roughness and variation.
        const Geometry original = Build(child);
        // The height is taken below the child's own position within each copy, not below the
        // container's origin.
        const Vec4 foot(child.Get("position", Vec3(0)), 1);
        for (const Mat4& place : places)
            copies.Append(original, onTerrain ? Lift(element, place * foot, pose) * place : place);
    }
    return copies;
}

Geometry ShapeBuilder::Scatter(const Properties& element, const Mat4& pose) {
    std::vector<Geometry> kinds;
    for (const Properties& child : element.Children()) {
        if (child.Element() != "Avoid") kinds.push_back(Build(child));
    }
    if (kinds.empty()) element.Fail("there is nothing to scatter");

    // Unlike in the other containers, standing on the terrain is the default here once there is
    // one.
    const bool onTerrain = element.Get("onTerrain", terrain.has_value());
    const Vec2 sizes = element.Get("sizes", Vec2(1));
    const float tilt = element.Get("tilt", 0.0f);
    const Vec3 widestTurn(tilt, element.Get("turn", 360.0f) / 2, tilt);
    const float shade = element.Get("shade", 0.0f);
    // One sequence of draws settles places, kinds, shades, turns and sizes. Adding or reordering a
    // draw changes the layout that a given seed produces.
    Dice dice(element.Get("seed", 1));
    Sowing sowing(element, pose, terrain);

    Geometry field;
    for (int left = element.Get("count", 10); left > 0; --left) {
        const auto place = sowing.NextPlace(dice);
        // A place not found still uses up one of the count, so a crowded field gets fewer copies.
        if (!place) continue;
        Geometry copy = kinds[dice.Below(kinds.size())];
        const float brightness = 1 + dice.Between(-shade, shade);
        // This changes only colours that the child brought along; a `color` on the scatter itself
        // is painted later, without the variation.
        for (auto& face : copy.faces) Brighten(face, brightness);
        const Vec3 turn = dice.InCube() * widestTurn;
        const Mat4 placement = Pose(*place, turn, Vec3(dice.Between(sizes)));
        field.Append(copy, onTerrain ? Lift(element, *place, pose) * placement : placement);
    }
    return field;
}

Mat4 ShapeBuilder::Lift(const Properties& element, const Vec3& at, const Mat4& pose) const {
    if (!terrain) element.Fail("no <Terrain> comes before this in the mesh");
    const Vec3 placed = pose * Vec4(at, 1);
    // The height is vertical in the terrain's space, so it is taken back through the pose without
    // its translation. Under scale 2, a height of 6 becomes an offset of 3, which the pose doubles
    // again.
    return Moved(glm::inverse(glm::mat3(pose)) * (axis::up * terrain->HeightAt({placed.x, placed.z})));
}

}  // namespace engine
