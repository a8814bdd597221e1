/*
 * Lists renderers with the render system while they are shown, and matches their layer against a
 * camera's mask.
 */
#include "engine/render/renderer.h"

#include "engine/assets/properties.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

void Renderer::Load(const Properties& properties) {
    properties.Read("sortOrder", sortOrder);
}

void Renderer::OnShown() {
    // Goes last, as renderers that tie in the drawing sort keep this order.
    World::Get<RenderSystem>().renderers.emplace_back(this);
}

void Renderer::OnHidden() {
    std::erase(World::Get<RenderSystem>().renderers, Ref<Renderer>(this));
}

bool Renderer::IsMeantFor(const Camera& camera) const {
    return (camera.layerMask & Layers::Bit(GetNode().GetLayer())) != 0;
}

}  // namespace engine
