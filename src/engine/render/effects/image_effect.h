#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

// Reworks the picture after the camera on the same node has drawn, while it is enabled and drawing is on.
// Several take their turns in the order of the node's components.
class ImageEffect : public Component {
public:
    // Must cover all of `destination`, most simply with `RenderPass::Blit`.
    virtual void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture& destination) = 0;
};

}  // namespace engine
