#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

// Fades the model of its node out as a camera comes close to it, so that nothing that stands in a flight's
// way can fill the view with a flat slab of colour. The distance is measured to the model's nearest face, so
// a ring that is flown through stays whole while its frame is far.
//
//   <NearFade from="30" to="8"/>
//
// Both are in the node's own units: beyond `from` the model is drawn as it is, within `to` not at all.
class NearFade : public Component {
public:
    void Load(const Properties& properties) override;
    void OnWillDraw(Camera& camera) override;

    // 1 when far, 0 when the camera is within `to`.
    float Opacity() const { return opacity; }

    // Of a point in the node's own frame, to the nearest face of the model: 0 inside a face.
    float DistanceToModel(const Vec3& localPoint) const;

private:
    void Apply(float value);

    float from = 30;
    float to = 8;
    float opacity = 1;
    bool isRemembered = false;
    Blend ownBlend = Blend::Opaque;
    float ownAlpha = 1;
};

}  // namespace engine
