#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/render/material_renderer.h"
#include "engine/render/models/mesh.h"

namespace engine {

// A model: the shapes among its child elements (see ShapeBuilder), merged into one mesh that all copies
// share. Parts that move or are painted differently go into renderers of their own.
//
//   <MeshRenderer drawDistance="(any)" ...attributes of a Material...>
//       <Box size="2,1,4" color="#345"/>
//   </MeshRenderer>
//
// Chunks further from the camera than `drawDistance` are left out: for small props, or beyond the fog.
class MeshRenderer : public MaterialRenderer {
public:
    void Load(const Properties& properties) override;
    Bounds WorldBounds() const override;
    void Draw(RenderPass& pass) override;

    std::shared_ptr<const Mesh> mesh;
    float drawDistance = std::numeric_limits<float>::max();

private:
    // Bounds worked out for one mesh in one pose: culling asks for them every frame, and most models never
    // move. A copy starts without, as it sits on another node.
    struct KeptBounds {
        Bounds bounds;
        std::shared_ptr<const Mesh> mesh;
        std::uint32_t pose = 0;

        KeptBounds() = default;
        KeptBounds(const KeptBounds&) {}
        KeptBounds& operator=(const KeptBounds&) {
            mesh.reset();
            return *this;
        }
    };

    mutable KeptBounds kept;
};

}  // namespace engine
