#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

// A renderer that is painted with one material, whose attributes it takes (see Material). Keyframe tracks
// can drive "color", "alpha", "textureOffset" and any named float that the material already has.
class MaterialRenderer : public Renderer {
public:
    void Load(const Properties& properties) override;
    void SetAnimated(std::string_view property, const Vec4& value) override;
    Kind GetKind() const override {
        return material.blend == Blend::Opaque ? Kind::Solid : Kind::Translucent;
    }

    Material material;

protected:
    MaterialRenderer() = default;
    // Starts unlit and two-sided, as effects are.
    explicit MaterialRenderer(Blend blend) : material{.blend = blend, .lit = false, .twoSided = true} {}
};

}  // namespace engine
