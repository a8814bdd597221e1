/*
 * Walks a canvas's nodes and issues their graphics and models so that later nodes appear over
 * earlier ones. Graphics gather in the draw list, models in a pending vector. Adding a graphic
 * first draws the pending models, and drawing models first flushes the gathered graphics, which
 * keeps the two kinds in tree order. Alpha and the chain of clips are handed down through the
 * recursion, each clip living on the stack of the Visit that made it.
 */
#include "engine/ui/canvas/canvas_painter.h"

#include <utility>

#include "engine/render/render_pass.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/outline.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel, about 0.002; anything fainter would round to zero.
constexpr float faintestAlpha = 0.5f / 255;

}  // namespace

CanvasPainter::CanvasPainter(RenderPass& pass, DrawList& list, const Mat4& worldToScreen, float pixelsPerUnit)
    : pass(pass), list(list), worldToScreen(worldToScreen), pixelsPerUnit(pixelsPerUnit) {}

int CanvasPainter::Paint(const Node& root) {
    Visit(root, 1, nullptr);
    DrawModels();
    DrawGraphics();
    return batches;
}

void CanvasPainter::Visit(const Node& node, float alpha, const Clip* clip) {
    if (!node.IsShown()) return;
    const NodeParts parts(node);
    if (parts.group) alpha *= parts.group->Alpha();

    const bool visible = alpha >= faintestAlpha;
    // Called even for an invisible node, because its models must still be marked as drawn by the
    // canvas.
    if (parts.renderer) AddModels(node, visible, clip);
    if (parts.graphic && parts.rect && visible) AddGraphic(node, parts, alpha, clip);
    if (!parts.mask) return VisitChildren(node, alpha, clip);

    const Placement toScreen = ToScreen(node);
    if (toScreen.IsFlat()) return;
    const Clip inner{clip, toScreen.Inverse(), Rect::AreaOf(&node), parts.mask->GetSprite().get()};
    VisitChildren(node, alpha, &inner);
    if (modelsClip == &inner) DrawModels();  // while the mask still exists
}

void CanvasPainter::VisitChildren(const Node& node, float alpha, const Clip* clip) {
    for (const auto& child : node.ChildList()) Visit(*child, alpha, clip);
}

void CanvasPainter::AddGraphic(const Node& node, const NodeParts& parts, float alpha, const Clip* clip) {
    Graphic& graphic = *parts.graphic;
    alpha *= graphic.GetColor().a;
    Graphic::View view{parts.rect->GetArea(), ToScreen(node), pixelsPerUnit};
    // Tested again because the graphic's own colour has now been multiplied in: 0.01 from the
    // groups times 0.1 is 0.001, too faint to draw. This product stays local and does not fade the
    // children.
    if (alpha < faintestAlpha || view.toScreen.IsFlat()) return;

    DrawModels();
    const Shape& shape = graphic.ShapeFor(view);
    const auto addShape = [&](Vec2 offset, Blend blend, auto recolor) {
        Placement placement = view.toScreen;
        placement.origin += offset;
        for (const Patch& patch : shape) {
            // A patch's own colour replaces the graphic's. The graphic's alpha is already in
            // `alpha`, so it is set to 1 here to keep it from counting twice.
            Color color = patch.color.value_or(graphic.GetColor().WithAlpha(1));
            color.a *= alpha;
            list.Add(patch, placement, recolor(color), blend, clip);
        }
    };

    if (const Outline* outline = parts.outline) {
        // Outline copies go into the list before the graphic itself, so they lie behind it.
        for (const Vec2& offset : outline->Offsets(view.toScreen.Magnification())) {
            addShape(offset, Blend::Transparent,
                     [&](const Color& color) { return outline->ColorBehind(color); });
        }
    }

    const float highlight = graphic.Highlight();
    // A negative highlight darkens: -0.25 gives a brightness of 0.75. A positive one leaves
    // brightness at 1 and is added as a second, additive layer below.
    const float brightness = 1 + std::min(highlight, 0.0f);
    addShape(Vec2(0), graphic.GetBlend(), [&](const Color& color) {
        return color * Color{brightness, brightness, brightness, 1};
    });
    if (highlight > 0) {
        addShape(Vec2(0), Blend::Additive,
                 [&](const Color& color) { return color.WithAlpha(color.a * highlight); });
    }
}

void CanvasPainter::AddModels(const Node& node, bool visible, const Clip* clip) {
    for (const auto& component : node.ComponentList()) {
        auto* model = dynamic_cast<Renderer*>(component.get());
        if (!model || !model->IsRunning() || model->GetKind() == Renderer::Kind::Flat) continue;
        model->drawnByOwner = true;
        if (!visible) continue;
        // Pending models are drawn under a single clip, so a change of clip draws those gathered
        // so far.
        if (clip != modelsClip) DrawModels();
        modelsClip = clip;
        models.push_back(model);
    }
}

void CanvasPainter::DrawGraphics() {
    // Counted before the flush, which sets the list's count back to zero.
    batches += static_cast<int>(list.BatchCount());
    list.Flush(pass, glm::inverse(worldToScreen));
}

void CanvasPainter::DrawModels() {
    if (models.empty()) return;
    DrawGraphics();
    // Cleared along with the models, so no pointer to a clip on the stack outlives its Visit.
    const Clip* clip = std::exchange(modelsClip, nullptr);
    if (!clip) return pass.DrawModels(std::exchange(models, {}));

    // Models are cut to the upright rectangle that holds their masks' overlap.
    Area inPixels = Area::Everything();
    for (const Clip* mask = clip; mask; mask = mask->outer) {
        inPixels = inPixels.Within(mask->fromPixels.Inverse().Apply(mask->area));
    }
    const Mat4 pixelsToWorld = glm::inverse(worldToScreen);
    const auto toWorld = [&](Vec2 pixel) { return Vec3(pixelsToWorld * Vec4(pixel, 0, 1)); };
    pass.SetClip(toWorld(inPixels.min), toWorld(inPixels.max));
    pass.DrawModels(std::exchange(models, {}));
    pass.ClearClip();
}

Placement CanvasPainter::ToScreen(const Node& node) const {
    return Placement::Flatten(worldToScreen * node.WorldMatrix());
}

}  // namespace engine
