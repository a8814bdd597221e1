/*
 * Collects triangles and keeps their winding right as they are moved. Triangles, quads and
 * polygons all enter through AddTriangle, which drops those too thin to have a direction.
 * AddPolygon cuts ears off an outline into a geometry of its own, which Append then places. Append
 * and Transform share Place, so both swap two corners when a placement mirrors.
 */
#include "engine/render/shapes/geometry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Positive when a, b, c turn left.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area: (0,0), (1,0), (0,1) gives 1, and points on one line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether the triangle a, b, c can be cut off the outline.
bool IsEar(const Vec2& a, const Vec2& b, const Vec2& c, std::span<const Vec2> outline) {
    const auto covers = [&](const Vec2& point) {
        // The outline still contains the triangle's own corners, and may repeat them, so they are
        // skipped by place.
        if (point == a || point == b || point == c) return false;
        return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
    };
    // A point on a straight line, or a repeated one, may be cut off too: AddTriangle drops the
    // empty face, and the outline gets shorter.
    return Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(outline, covers));
}

void Place(Geometry::Face& face, const Mat4& placement, bool mirrors) {
    for (auto& corner : face.corners) corner.position = placement * Vec4(corner.position, 1);
    if (mirrors) std::swap(face.corners[1], face.corners[2]);
}

}  // namespace

Vec3 Geometry::Face::Normal() const {
    const Vec3 across =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = glm::length(across);
    // A later placement can flatten a face; it then gets a zero normal rather than a division by
    // zero.
    return length > 0 ? across / length : Vec3(0);
}

Vec3 Geometry::Face::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

void Geometry::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    constexpr float thinnest = 1e-5f;  // the sine of the sharpest angle that still counts
    const Vec3 first = b.position - a.position;
    const Vec3 second = c.position - a.position;
    // Comparing with the longer edge squared makes the test independent of scale.
    const float longest = std::max(glm::dot(first, first), glm::dot(second, second));
    if (glm::length(glm::cross(first, second)) > longest * thinnest) faces.push_back({{a, b, c}});
}

void Geometry::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::AddPolygon(std::span<const Vec2> outline, const Mat4& placement) {
    Geometry polygon;
    std::vector<Vec2> rest(outline.begin(), outline.end());
    for (std::size_t at = 0; rest.size() >= 3;) {
        // Each cut starts the search again at 0, so getting here means that no remaining corner is
        // an ear. A clockwise triangle ends here too.
        if (at == rest.size()) throw std::runtime_error("an outline crosses itself");
        const Vec2 before = rest[(at + rest.size() - 1) % rest.size()];
        const Vec2 after = rest[(at + 1) % rest.size()];
        if (!IsEar(before, rest[at], after, rest)) {
            ++at;
            continue;
        }
        // The reversed order turns the anticlockwise outline into a clockwise face, which looks
        // towards -z.
        polygon.AddTriangle({Vec3(after, 0)}, {Vec3(rest[at], 0)}, {Vec3(before, 0)});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
        at = 0;
    }
    Append(polygon, placement);
}

void Geometry::Append(const Geometry& other, const Mat4& placement) {
    // Flipping one axis gives a negative determinant; flipping two is a half turn and needs no
    // swap.
    const bool mirrors = glm::determinant(placement) < 0;
    for (const Face& face : other.faces) Place(faces.emplace_back(face), placement, mirrors);
}

void Geometry::Transform(const Mat4& placement) {
    const bool mirrors = glm::determinant(placement) < 0;
    for (Face& face : faces) Place(face, placement, mirrors);
}

void Geometry::TurnInsideOut() {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
}

Bounds Geometry::Measure() const {
    Bounds bounds;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) bounds.Include(corner.position);
    }
    return bounds;
}

}  // namespace engine
