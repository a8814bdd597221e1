/*
 * Drives a short opacity flash on the object that enters, not on this node. An object without a
 * mesh renderer on its own node is ignored.
 */
#include "game/stage/course/rotate_check.h"

#include "engine/physics/collider.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

const engine::ComponentType<RotateCheck> rotateCheckType("RotateCheck");

constexpr float fadedAlpha = 0.2f;
constexpr float fadeSeconds = 0.5f;

}  // namespace

void RotateCheck::OnTriggerStart(engine::Collider& other) {
    const auto renderer = other.GetNode().Get<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->material.color.a = 1;
    const auto fade = [renderer](float time) {
        // The tween runs evenly from 0 to 1, and the cube holds the fade back at first: halfway,
        // 0.125 of the way is done and alpha is still 0.9.
        renderer->material.color.a = engine::Lerp(1.0f, fadedAlpha, time * time * time);
    };
    engine::Tween::To(
        renderer, [] { return 0.0f; }, fade, 1.0f, fadeSeconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
