#pragma once

#include <vector>

#include "engine/ui/canvas/draw_list.h"
#include "engine/ui/canvas/node_parts.h"

namespace engine {

// One frame's walk over the shown nodes of a canvas, which draws their graphics and models in order.
class CanvasPainter {
public:
    CanvasPainter(RenderPass& pass, DrawList& list, const Mat4& worldToScreen, float pixelsPerUnit);

    // Gives the number of batches it took.
    int Paint(const Node& root);

private:
    void Visit(const Node& node, float alpha, const Clip* clip);
    void VisitChildren(const Node& node, float alpha, const Clip* clip);
    void AddGraphic(const Node& node, const NodeParts& parts, float alpha, const Clip* clip);
    void AddModels(const Node& node, bool visible, const Clip* clip);
    void DrawGraphics();
    void DrawModels();
    Placement ToScreen(const Node& node) const;

    RenderPass& pass;
    DrawList& list;
    Mat4 worldToScreen;
    float pixelsPerUnit;
    std::vector<Renderer*> models;     // met since the last graphic; they share a depth buffer
    const Clip* modelsClip = nullptr;  // the masks around them
    int batches = 0;
};

}  // namespace engine
