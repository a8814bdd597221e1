#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gpu/gpu_object.h"
#include "engine/render/gpu/vertex.h"

namespace engine {

class Geometry;

// Flat-shaded triangles, ready to draw and never changed. A large mesh is cut into chunks of neighbouring
// triangles, so that a camera draws only those in view; a small one keeps the order of its faces.
class Mesh {
public:
    struct Chunk {
        int firstTriangle;
        int triangleCount;
        Bounds bounds;
    };

    enum class Cut { WhenLarge, Never };

    explicit Mesh(const Geometry& geometry, Cut cut = Cut::WhenLarge);

    const Bounds& LocalBounds() const { return bounds; }
    const std::vector<Chunk>& Chunks() const { return chunks; }
    int TriangleCount() const { return static_cast<int>(corners.size() / 3); }
    const Vec3& Position(int corner) const { return corners[corner].position; }
    // Three corners for each triangle that was not marked solid="false", for a collider.
    std::vector<Vec3> SolidTriangles() const;

    // No two meshes share one.
    std::uint64_t Revision() const { return revision; }

    // Points GL's vertex attributes at this mesh, which is uploaded if need be.
    void Bind() const;

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
        glm::i8vec4 normalAndGlow;
    };

    std::vector<Corner> corners;
    std::vector<bool> solid;  // for each triangle
    std::vector<Chunk> chunks;
    Bounds bounds;
    std::uint64_t revision;
    mutable GpuObject buffer{GpuObject::Kind::Buffer};
};

}  // namespace engine
