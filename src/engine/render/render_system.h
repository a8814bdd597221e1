#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Lighting;
class Renderer;

// The last step of a frame: finds what each camera sees and, while drawing is on, draws it. The lists hold
// the components that are running, in the order they were shown.
//
// A frame whose picture would be the same as the last one drawn is not drawn again: the screen keeps that
// picture, and the frame is not counted, so the host does not show it again either. Whether it would be
// the same is told by a sketch of the whole frame's drawing, which notes everything each draw depends on.
class RenderSystem : public System {
public:
    void Draw() override;
    void SceneChanged() override;

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Lighting>> lightings;

private:
    struct View {
        Camera* camera;
        std::vector<Renderer*> seen;
    };

    std::vector<Renderer*> Cull(Camera& camera) const;
    bool IsNewPicture(const std::vector<Ref<Camera>>& ordered, const std::vector<View>& views);
    static void DrawViews(const std::vector<Ref<Camera>>& ordered, const std::vector<View>& views);

    std::optional<std::uint64_t> drawnDigest;  // of the sketch of the last frame drawn
};

}  // namespace engine
