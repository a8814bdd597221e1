#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class RenderPass;

// Something that cameras draw: a model, an effect, a canvas. A camera takes the running renderers that it
// sees, calls `OnWillDraw` on their nodes' components, also while drawing is off, and then draws them by
// `sortOrder`, by kind and by distance. A subclass that overrides a callback calls the one here too.
//
// Attribute of every renderer: sortOrder="0"
class Renderer : public Component {
public:
    enum class Kind {
        Solid,        // nearest first
        Backdrop,     // fills what the solids left
        Translucent,  // furthest first
        Flat,         // straight onto the target, with neither depth nor multisampling
    };

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnHidden() override;

    virtual Kind GetKind() const = 0;
    // Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const { return Bounds::Everywhere(); }
    virtual void Draw(RenderPass& pass) = 0;
    // Asked before the bounds are tested. By default: whether the camera draws the node's layer.
    virtual bool IsMeantFor(const Camera& camera) const;

    int sortOrder = 0;
    // Cameras leave this renderer to its owner, who calls `RenderPass::DrawModels`.
    bool drawnByOwner = false;
};

}  // namespace engine
