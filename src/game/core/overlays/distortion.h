#pragma once

#include "engine/render/effects/image_effect.h"
#include "engine/render/material.h"

namespace game {

// Makes the picture wobble like a weak video signal. With the film grain on the same camera it is the snow
// screen, which UIManager switches on and off.
//
//     <Distortion noiseTexture="Textures/noise" shader="Distortion" moveSpeed="0.5" maxForce="3"/>
class Distortion : public engine::ImageEffect {
public:
    static constexpr int TILE_AMOUNT = 64;  // the side of a noise tile, in pixels

    void Load(const engine::Properties& properties) override;
    void OnStart() override { isOpenGL = true; }
    void OnFrame() override;
    void Apply(const std::shared_ptr<engine::RenderTexture>& source,
               const engine::RenderTexture& destination) override;

    // Covers `dest` with tiles, each of which shows one random texel of `noise`. A material has one pass.
    static void DrawNoiseQuadGrid(const std::shared_ptr<engine::RenderTexture>& source,
                                  const engine::RenderTexture& dest, engine::Material& fxMaterial,
                                  const engine::Texture& noise);

    std::shared_ptr<engine::Texture> noiseTexture;
    engine::Material noiseMaterial;
    float moveSpeed = 0.5f;  // 0..1: how fast the bands drift; changes every few seconds
    float maxForce = 3;      // 0..5: how much their reach flickers

private:
    bool isOpenGL = false;
    float lastUpdateTime = 0;
};

}  // namespace game
