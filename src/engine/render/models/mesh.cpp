/*
 * Turns the faces of a geometry into one array of corners, grouped by chunk, and hands it to GL.
 * The constructor sorts pointers to the faces rather than the faces themselves, then copies them
 * out piece by piece. The corners stay in memory after the upload, for colliders and for measuring
 * what a draw covers.
 */
#include "engine/render/models/mesh.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gpu/sketch.h"
#include "engine/render/shapes/geometry.h"

namespace engine {
namespace {

using Faces = std::span<const Geometry::Face*>;

constexpr std::size_t largestUncut = 1500;  // triangles
constexpr std::size_t largestChunk = 200;

// Halves the faces across their longest side until the pieces are small enough.
void CutUp(Faces faces, std::size_t largest, std::vector<Faces>& pieces) {
    if (faces.size() <= largest) {
        pieces.push_back(faces);
        return;
    }
    Bounds spread;
    for (const auto* face : faces) spread.Include(face->corners[0].position);
    const Vec3 size = spread.Size();
    const int longest = size.x >= std::max(size.y, size.z) ? 0 : size.z >= size.y ? 2 : 1;

    // Halving by count ends even when all faces lie in one spot. A mesh of 1600 triangles is cut
    // to 800, 400 and then 200, which gives 8 chunks.
    const std::size_t half = faces.size() / 2;
    std::ranges::nth_element(faces, faces.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const auto* face) { return face->corners[0].position[longest]; });
    CutUp(faces.first(half), largest, pieces);
    CutUp(faces.subspan(half), largest, pieces);
}

}  // namespace

Mesh::Mesh(const Geometry& geometry, Cut cut)
    : bounds(geometry.Measure()), revision(Sketch::FreshRevision()) {
    std::vector<const Geometry::Face*> faces;
    faces.reserve(geometry.faces.size());
    for (const auto& face : geometry.faces) faces.push_back(&face);
    std::vector<Faces> pieces;
    // With its own size as the limit the mesh stays one piece in its original order. An empty
    // geometry still gets one chunk, of no triangles.
    CutUp(faces, cut == Cut::WhenLarge && faces.size() > largestUncut ? largestChunk : faces.size(), pieces);

    corners.reserve(faces.size() * 3);
    for (const Faces piece : pieces) {
        // TriangleCount() counts the corners stored so far, so it has to be read before this piece
        // adds its own.
        Chunk& chunk = chunks.emplace_back(Chunk{TriangleCount(), static_cast<int>(piece.size())});
        for (const auto* face : piece) {
            const Vec3 normal = face->Normal();
            solid.push_back(face->solid);
            for (const auto& corner : face->corners) {
                chunk.bounds.Include(corner.position);
                // Normal and glow share four signed bytes, where 127 stands for 1. The conversion
                // cuts off fractions: 0.5 becomes 63.
                const glm::i8vec4 packed(Vec4(normal, Clamp01(corner.glow)) * 127.0f);
                corners.push_back({corner.position, corner.uv, corner.color.value_or(colors::white), packed});
            }
        }
    }
}

std::vector<Vec3> Mesh::SolidTriangles() const {
    std::vector<Vec3> triangles;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        if (solid[corner / 3]) triangles.push_back(corners[corner].position);
    }
    return triangles;
}

void Mesh::Bind() const {
    // Asked before Id() is called, since the answer decides whether the corners still have to be
    // uploaded.
    const bool uploaded = buffer.Exists();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    if (!uploaded) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(corners).size_bytes()),
                     corners.data(), GL_STATIC_DRAW);
    }
    const auto point = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in the guise of a pointer
        const auto* start = reinterpret_cast<void*>(offset);
        // Byte attributes are normalized, so the shader sees 255 in a colour and 127 in a normal
        // as 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Corner), start);
    };
    point(0, 3, GL_FLOAT, offsetof(Corner, position));
    point(1, 2, GL_FLOAT, offsetof(Corner, uv));
    point(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    point(3, 4, GL_BYTE, offsetof(Corner, normalAndGlow));
}

}  // namespace engine
