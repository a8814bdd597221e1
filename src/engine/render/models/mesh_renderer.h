#pragma once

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
};

}  // namespace engine
