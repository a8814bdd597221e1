#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// The rules of the physical world.
class Physics {
public:
    static Vec3 Gravity();
    static void SetGravity(const Vec3& unitsPerSecondSquared);

    // The layers that a layer may touch, at first all. Two colliders meet only if each one's layer allows it.
    static LayerMask Touchable(Layer layer);
    static void SetTouchable(Layer layer, LayerMask others);
};

// One row of the layer matrix as scene data; it holds while its node is shown.
//
//     <LayerRule layer="Bullet" touches="all -Bullet -AirPlane"/>
class LayerRule : public Component {
public:
    void Load(const Properties& properties) override;
    void OnShown() override { Physics::SetTouchable(layer, touches); }
    void OnHidden() override { Physics::SetTouchable(layer, Layers::all); }

private:
    Layer layer = Layers::standard;
    LayerMask touches = Layers::all;
};

}  // namespace engine
