/*
 * Picks the light and fog for a view out of the lightings that are shown at the moment. OnShown
 * appends a reference to the list in RenderSystem and OnHidden erases it, so the list is in the
 * order of showing and For searches it from the back.
 */
#include "engine/render/lighting.h"

#include "engine/assets/properties.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<Lighting> lightingType("Lighting");

}  // namespace

const Lighting& Lighting::For(const Camera* camera) {
    static const Lighting daylight{};
    if (!camera) return daylight;
    const auto& shown = World::Get<RenderSystem>().lightings;
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const Ref<Lighting>& lighting) {
        // A reference may be empty, so it is tested before its mask is read. Masks 1 and 2 share
        // no layer, 3 and 2 do.
        return lighting && (lighting->layerMask & camera->layerMask) != 0;
    });
    return found == shown.rend() ? daylight : **found;
}

void Lighting::Load(const Properties& properties) {
    properties.Read("sun", sun);
    properties.Read("sunColor", sunColor);
    properties.Read("skyColor", skyColor);
    properties.Read("groundColor", groundColor);
    properties.Read("fogColor", fogColor);
    properties.Read("fogRange", fogRange);
    // Without the attribute the mask stays as it was.
    if (std::string names; properties.Read("layers", names)) layerMask = Layers::Mask(names);
}

void Lighting::OnShown() {
    World::Get<RenderSystem>().lightings.emplace_back(this);
}

void Lighting::OnHidden() {
    std::erase(World::Get<RenderSystem>().lightings, Ref<Lighting>(this));
}

}  // namespace engine
