#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/draw_list.h"

namespace engine {

// The root of a user interface: its camera draws the graphics below it, parents first and siblings in order,
// with any models among them. The canvas makes that camera orthographic and sizes itself to fill the picture,
// so that the whole design size shows at any window shape. One unit of the design is one unit of its node.
//
//     <Canvas camera="UICamera" design="1136,640"/>
//
//     camera   the path of the camera's node; by default a camera among the ancestors, else the descendants.
//              It should face the canvas's origin, with room in depth for any models.
class Canvas : public Renderer {
public:
    // The canvas that a node is on; empty when there is none.
    static Ref<Canvas> Of(const Node& node) { return node.GetInParents<Canvas>(); }

    const Ref<Camera>& GetCamera() const { return camera; }

    Vec2 DesignSize() const { return designSize; }
    void SetDesignSize(Vec2 size);
    float PixelsPerUnit() const;

    // From the coordinates of a node on this canvas to screen pixels, and back. The way back fails for a node
    // that is scaled to nothing.
    Placement ToScreen(const Node& node) const;
    std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) const;

    // The topmost node that takes the pointer at a point of the screen. Needs no GL.
    Ref<Node> NodeAt(Vec2 screenPoint) const;

    // How many batches the last frame took.
    int DrawCalls() const { return drawCalls; }

    Kind GetKind() const override { return Kind::Flat; }
    bool IsMeantFor(const Camera& other) const override { return camera.Get() == &other; }
    void Draw(RenderPass& pass) override;

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnFrame() override { FitToCamera(); }

private:
    void FitToCamera();
    Mat4 WorldToScreen() const;

    std::optional<std::string> cameraPath;
    Vec2 designSize{1136, 640};
    Ref<Camera> camera;
    Uncopied<DrawList> drawList;
    int drawCalls = 0;
};

}  // namespace engine
