#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace engine {

// Loose triangles on their way to becoming a mesh. A triangle faces the side from which its corners run
// clockwise.
class Geometry {
public:
    struct Corner {
        Vec3 position{};
        std::optional<Color> color;  // none: takes the colour of whatever contains the shape
        Vec2 uv{};
        float glow = 0;  // 1 shows the colour in full, whatever the light
    };

    struct Face {
        std::array<Corner, 3> corners;
        bool solid = true;  // part of the collision surface

        Vec3 Normal() const;
        Vec3 Center() const;
    };

    // Faces without area are left out, so a quad may narrow to a triangle.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    // Fills an anticlockwise outline without holes, drawn in the xy plane and facing -z, then placed.
    void AddPolygon(std::span<const Vec2> outline, const Mat4& placement);
    void Append(const Geometry& other, const Mat4& placement = Mat4(1));

    // Faces keep looking outward under a mirroring too.
    void Transform(const Mat4& placement);
    void TurnInsideOut();
    Bounds Measure() const;

    template <class Visit>
    void ForEachCorner(Visit visit) {
        for (Face& face : faces) {
            for (Corner& corner : face.corners) visit(corner);
        }
    }

    std::vector<Face> faces;
};

}  // namespace engine
