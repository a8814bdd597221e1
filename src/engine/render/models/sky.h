#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

// A sky as part of the scene: it surrounds whichever camera draws it and lies behind everything else. Its
// shapes are unlit and painted in the order they are written, as seen from the origin, at any scale.
//
//   <SkyDome>
//       <Sky zenith="#2a66c8" horizon="#cfe6f5" sun="215,35" clouds="12"/>
//       ...far mountains, a skyline...
//   </SkyDome>
class SkyDome : public Renderer {
public:
    void Load(const Properties& properties) override;
    Kind GetKind() const override { return Kind::Backdrop; }
    Bounds WorldBounds() const override { return sky ? Bounds::Everywhere() : Bounds(); }
    void Draw(RenderPass& pass) override;

    // Give this to another dome or skybox to make it look the same.
    std::shared_ptr<const Mesh> sky;
};

// The sky of the camera on the same node, drawn only while that camera clears to the sky. It is written
// like a <SkyDome>.
class Skybox : public SkyDome {
public:
    bool IsMeantFor(const Camera& camera) const override;
};

}  // namespace engine
