#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// The sun, the ambient light and the fog of a scene. A camera uses the last shown one that shares a layer
// with it, and without any a neutral daylight.
//
//   <Lighting sun="azimuth,elevation" sunColor="#8c857a" skyColor="#a3adbd" groundColor="#666161"
//             fogColor="#cfe6f5" fogRange="start,end" layers="all"/>
//
// A face gets `skyColor` when it looks up, `groundColor` when it looks down, and `sunColor` on top as far as
// it is turned to the sun. Without `fogRange` there is no fog.
class Lighting : public Component {
public:
    static const Lighting& For(const Camera* camera);

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnHidden() override;

    Vec2 sun{215, 50};  // degrees clockwise from +z, and above the horizon
    Color sunColor{0.55f, 0.52f, 0.48f};
    Color skyColor{0.64f, 0.68f, 0.74f};
    Color groundColor{0.4f, 0.38f, 0.38f};
    Color fogColor{0.81f, 0.9f, 0.96f};
    Vec2 fogRange{0, 0};
    LayerMask layerMask = Layers::all;
};

}  // namespace engine
