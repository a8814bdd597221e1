#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Lighting;
class Renderer;

// The last step of a frame: finds what each camera sees and, while drawing is on, draws it. The lists hold
// the components that are running, in the order they were shown.
class RenderSystem : public System {
public:
    void Draw() override;
    void SceneChanged() override;

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Lighting>> lightings;

private:
    std::vector<Renderer*> Cull(Camera& camera) const;
};

}  // namespace engine
