/*
 * Builds either a convex hull or a hollow surface from the mesh of the node's renderer, and keeps
 * the costly surface for reuse.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/properties.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<MeshCollider> meshColliderType("MeshCollider");

}  // namespace

void MeshCollider::Load(const Properties& properties) {
    Collider::Load(properties);
    properties.Read("convex", convex);
}

ShapePtr MeshCollider::MakeShape(const Vec3& scale, bool mustBeSolid) const {
    const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        Log::Error(GetNode().Path() + " has a MeshCollider but no mesh");
        return nullptr;
    }
    const std::shared_ptr<const Mesh>& mesh = renderer->mesh;
    if (convex || mustBeSolid) return MakeHullShape(mesh->SolidTriangles(), scale);

    // The surface is kept unscaled, so that copies at different scales can share it. Only a
    // different mesh object causes a rebuild; a change within the same mesh goes unnoticed.
    if (surface->mesh != mesh) *surface = {mesh, MakeSurfaceShape(mesh->SolidTriangles())};
    return surface->shape ? ScaleSurfaceShape(surface->shape, scale) : nullptr;
}

}  // namespace engine
