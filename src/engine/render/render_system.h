#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Lighting;
class Renderer;
class RenderTexture;

// The last step of a frame: finds what each camera sees and, while drawing is on, draws it. The lists hold
// the components that are running, in the order they were shown.
//
// A frame whose picture would be the same as the last one drawn is not drawn again: the screen keeps that
// picture, and the frame is not counted, so the host does not show it again either. Whether it would be
// the same is told by a sketch of the whole frame's drawing, which notes everything each draw depends on.
//
// A view that paints over its whole target keeps its picture while it repeats, and a frame that would draw
// it the same again copies the kept one instead. The video behind a flight comes 30 times a second into
// 80 frames, and stretching it over every pixel of a full-HD screen took about two fifths of a frame's
// processor time (some 25 ms); copying it takes under 1 ms.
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
        std::optional<std::uint64_t> digest;  // of the view's own sketch, unless that is restless
    };

    // What a view that paints over its whole target last held there.
    struct Kept {
        std::uint64_t digest = 0;                 // of the picture kept
        std::shared_ptr<RenderTexture> picture;   // none until the view repeats
        std::uint64_t lastDigest = 0;             // of the view in the last frame drawn
        std::optional<std::uint64_t> repeatedIn;  // the last frame whose view was the same as the one before
    };

    std::vector<Renderer*> Cull(Camera& camera) const;
    bool IsNewPicture(const std::vector<Ref<Camera>>& ordered, std::vector<View>& views);
    void DrawViews(const std::vector<Ref<Camera>>& ordered, const std::vector<View>& views);
    bool ShowKept(const View& view);
    void Keep(const View& view);

    std::optional<std::uint64_t> drawnDigest;  // of the sketch of the last frame drawn
    std::optional<std::uint64_t> settlesIn;    // the frame after a scene change that lets go of the load's
    std::unordered_map<const Camera*, Kept> kept;
};

}  // namespace engine
