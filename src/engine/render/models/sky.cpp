/*
 * Draws a sky as a mesh that is centred on the camera of the pass. All domes share one material,
 * which writes no depth, so what is drawn afterwards is never hidden by the sky.
 */
#include "engine/render/models/sky.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/models/mesh.h"
#include "engine/render/render_pass.h"
#include "engine/render/shapes/shape_builder.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<SkyDome> skyDomeType("SkyDome");
const ComponentType<Skybox> skyboxType("Skybox");

}  // namespace

void SkyDome::Load(const Properties& properties) {
    Renderer::Load(properties);
    // Cutting would reorder the faces, and without depth the order of painting decides which shape
    // is in front.
    sky = std::make_shared<Mesh>(ShapeBuilder::BuildChildren(properties), Mesh::Cut::Never);
}

void SkyDome::Draw(RenderPass& pass) {
    static const Material material{.shader = Shader::Load("Sky"), .writesDepth = false};
    // Any size looks the same, but a large one is not upset by rounding far from the origin.
    const Camera& camera = pass.GetCamera();
    // With a far plane at 1000, a point at distance 1 from the origin lands 500 from the camera.
    const Mat4 aroundCamera = glm::translate(Mat4(1), camera.GetNode().Position());
    if (sky) pass.DrawMesh(*sky, material, glm::scale(aroundCamera, Vec3(camera.farClip / 2)));
}

bool Skybox::IsMeantFor(const Camera& camera) const {
    return &camera.GetNode() == &GetNode() && camera.clear == Camera::Clear::Sky;
}

}  // namespace engine
