#include "engine/render/models/near_fade.h"

#include <algorithm>
#include <limits>

#include "engine/assets/properties.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<NearFade> nearFadeType("NearFade");

// The point of the triangle abc nearest to p, found by the region of the triangle's plane that p falls in.
Vec3 NearestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace

void NearFade::Load(const Properties& properties) {
    properties.Read("from", from);
    properties.Read("to", to);
}

float NearFade::DistanceToModel(const Vec3& localPoint) const {
    const auto model = GetNode().Get<MeshRenderer>();
    if (!model || !model->mesh) return std::numeric_limits<float>::max();
    const Mesh& mesh = *model->mesh;
    // Most of the time the camera is far from the whole box, and the faces need no look.
    const float toBox = mesh.LocalBounds().DistanceTo(localPoint);
    if (toBox > from) return toBox;
    float nearest = std::numeric_limits<float>::max();
    for (int corner = 0; corner + 2 < mesh.TriangleCount() * 3; corner += 3) {
        const Vec3 point = NearestOnTriangle(localPoint, mesh.Position(corner), mesh.Position(corner + 1),
                                             mesh.Position(corner + 2));
        nearest = std::min(nearest, glm::distance(localPoint, point));
    }
    return nearest;
}

// A camera that sees the model asks just before it draws it, so each view gets its own fade.
void NearFade::OnWillDraw(Camera& camera) {
    const float distance = DistanceToModel(GetNode().ToLocal(camera.GetNode().Position()));
    Apply(std::clamp((distance - to) / std::max(from - to, 1e-6f), 0.0f, 1.0f));
}

void NearFade::Apply(float value) {
    const auto model = GetNode().Get<MeshRenderer>();
    if (!model || value == opacity) return;
    if (!std::exchange(isRemembered, true)) {
        ownBlend = model->material.blend;
        ownAlpha = model->material.color.a;
    }
    opacity = value;
    // An opaque model is blended only while it fades, and so costs nothing more the rest of the time.
    model->material.blend = opacity < 1 && ownBlend == Blend::Opaque ? Blend::Transparent : ownBlend;
    model->material.color.a = ownAlpha * opacity;
}

}  // namespace engine
