/*
 * Arranges children in two stages: a subclass's Place lays them out in a block of its own, then
 * Arrange moves the block to its aligned spot inside the padding and writes sizes and positions to
 * the nodes. With `fit`, the node first takes its length from the block. The last arrangement is
 * kept, and an equal one leaves the children untouched.
 */
#include "engine/ui/layout/layout.h"

#include "engine/assets/properties.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/layout/fit_to_text.h"

namespace engine {

void Layout::Load(const Properties& properties) {
    properties.Read("spacing", spacing);
    ReadInsets(properties, "padding", padding);
    ReadSpot(properties, "align", alignment);
    properties.Read("fit", fit);
}

void Layout::Settle(Node& node) {
    // Children go first because a parent's arrangement reads their sizes, which this may change.
    for (const auto& child : node.ChildList()) {
        if (child->IsActive()) Settle(*child);
    }
    // Comes before the layout on the same node, whose room depends on the size set here.
    if (auto* fitter = node.Pointer<FitToText>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (auto* layout = node.Pointer<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

std::vector<Rect*> Layout::ActiveChildren() const {
    std::vector<Rect*> children;
    for (const auto& child : GetNode().ChildList()) {
        Rect* rect = child->IsActive() ? child->Pointer<Rect>() : nullptr;
        if (rect) children.push_back(rect);
    }
    return children;
}

void Layout::Arrange() {
    Rect& own = *GetNode().Get<Rect>();
    std::vector<Cell> cells = Place(ActiveChildren(), padding.Shrink(own.GetArea()).Size());
    Area block;
    for (const Cell& cell : cells) block = block.Including(cell.area);

    if (fit) {
        Vec2 size = own.Size();
        size[GrowingAxis()] = (block.Size() + padding.Total())[GrowingAxis()];
        if (size != own.Size()) own.SetSize(size);
    }

    // Taken after the fit, which may have changed the node's area. Joining the same fraction of
    // both areas aligns them: (0, 1) brings their top left corners together.
    const Vec2 offset = padding.Shrink(own.GetArea()).At(alignment) - block.At(alignment);
    for (Cell& cell : cells) cell.area = {cell.area.min + offset, cell.area.max + offset};
    if (cells == arranged) return;

    arranged = std::move(cells);
    for (const auto& [rect, area] : arranged) {
        Node& child = rect->GetNode();
        if (glm::distance(rect->Size(), area.Size()) > 0.01f) rect->SetSize(area.Size());
        child.SetLocalPosition({area.At(rect->Pivot()), child.LocalPosition().z});
    }
}

}  // namespace engine
