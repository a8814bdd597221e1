/*
 * Redraws a picture through a noise shader whose force is drawn anew on each call. Load fetches
 * the texture and material, OnFrame now and then picks a new drift speed, and Apply passes speed
 * and force to the shader before it draws. The fields carry these settings between the methods, so
 * Load has to run before Apply.
 */
#include "game/core/overlays/distortion.h"

#include "engine/assets/properties.h"
#include "engine/math/random.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/render_pass.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/log.h"

namespace game {
namespace {

using engine::Random;
using engine::Vec2;

const engine::ComponentType<Distortion> distortionType("Distortion");

constexpr float shortestSpeedSeconds = 2;
constexpr float longestSpeedSeconds = 5;
constexpr float leastForce = 0.005f;  // fractions of the picture's width
constexpr float forceUnit = 0.001f;
constexpr float tileDepth = 0.1f;

}  // namespace

void Distortion::Load(const engine::Properties& properties) {
    if (std::string path; properties.Read("noiseTexture", path)) {
        noiseTexture = engine::Texture::Load(path, {.repeat = true});
    }
    noiseMaterial = engine::Material::Effect(properties.Require<std::string>("shader"));
    properties.Read("moveSpeed", moveSpeed);
    properties.Read("maxForce", maxForce);
}

void Distortion::OnFrame() {
    const float now = engine::Clock::RealTime();
    // The limit is drawn again on every frame, so a change can come once two seconds have passed
    // and comes at the latest on the first frame after five.
    if (now - lastUpdateTime <= Random::Between(shortestSpeedSeconds, longestSpeedSeconds)) return;
    moveSpeed = Random::Value();
    lastUpdateTime = now;
}

void Distortion::Apply(const std::shared_ptr<engine::RenderTexture>& source,
                       const engine::RenderTexture& destination) {
    if (!noiseTexture) {
        engine::RenderPass::Blit(source, destination, engine::Material::Effect("Copy"));
        return engine::Log::Warning(
            "Distortion effect failing as noise texture is not assigned. please assign.");
    }
    noiseMaterial.SetFloat("isUI", isOpenGL ? -1 : 1);
    noiseMaterial.SetTexture("_NoiseTex", noiseTexture);
    noiseMaterial.SetFloat("moveSpeed", moveSpeed);
    // With maxForce 3 and a random value of 0.5 this is 0.5 * 3 * 0.001 + 0.005 = 0.0065 of the
    // width; the last term keeps some force even when the random value is 0.
    noiseMaterial.SetFloat("moveForce", Random::Value() * maxForce * forceUnit + leastForce);
    DrawNoiseQuadGrid(source, destination, noiseMaterial, *noiseTexture);
    engine::RenderPass::Blit(source, destination, noiseMaterial);
}

void Distortion::DrawNoiseQuadGrid(const std::shared_ptr<engine::RenderTexture>& source,
                                   const engine::RenderTexture& dest, engine::Material& fxMaterial,
                                   const engine::Texture& noise) {
    fxMaterial.SetTexture(engine::Material::mainTextureName, source);
    const Vec2 sourceSize(source->Width(), source->Height());
    const auto texels = static_cast<float>(noise.Width());

    std::vector<engine::Vertex> corners;
    // The last column and row may reach past the edge: a width of 100 gets tiles at 0 and 64, the
    // second ending at 128.
    for (int x = 0; x < source->Width(); x += TILE_AMOUNT) {
        for (int y = 0; y < source->Height(); y += TILE_AMOUNT) {
            // Rounding down picks a whole texel: in a noise 256 wide, 0.5 gives texel 128, and the
            // tile's uv runs from 128/256 to 129/256.
            const Vec2 texel = glm::floor(Vec2{Random::Value(), Random::Value()} * texels);
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 pixel = Vec2(x, y) + corner * static_cast<float>(TILE_AMOUNT);
                corners.push_back({.position = {pixel / sourceSize, tileDepth},
                                   .uv = (texel + corner) / texels,
                                   .uv2 = corner});
            }
        }
    }
    engine::RenderPass(dest).DrawQuads(corners, fxMaterial);
}

}  // namespace game
