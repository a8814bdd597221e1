/*
 * Builds a mesh from the child elements, draws it with the node's matrix and tells culling where
 * it is. Without a mesh the bounds are empty and nothing is drawn.
 */
#include "engine/render/models/mesh_renderer.h"

#include "engine/assets/properties.h"
#include "engine/render/render_pass.h"
#include "engine/render/shapes/shape_builder.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<MeshRenderer> meshRendererType("MeshRenderer");

}  // namespace

void MeshRenderer::Load(const Properties& properties) {
    MaterialRenderer::Load(properties);
    properties.Read("drawDistance", drawDistance);
    mesh = std::make_shared<Mesh>(ShapeBuilder::BuildChildren(properties));
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return Bounds();
    const Node& node = GetNode();
    // The kept mesh is held, not just its address, so a new mesh can't be taken for a freed one at
    // the same place.
    if (mesh != kept.mesh || node.PoseVersion() != kept.pose) {
        kept.bounds = mesh->LocalBounds().Transformed(node.WorldMatrix());
        kept.mesh = mesh;
        kept.pose = node.PoseVersion();
    }
    return kept.bounds;
}

void MeshRenderer::Draw(RenderPass& pass) {
    if (mesh) pass.DrawMesh(*mesh, material, GetNode().WorldMatrix(), drawDistance);
}

}  // namespace engine
