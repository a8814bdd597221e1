/*
 * Places children one after another along one axis, each starting where the last ended plus the
 * spacing.
 */
#include "engine/ui/layout/list_layout.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<ListLayout> listLayoutType("ListLayout");

}  // namespace

void ListLayout::Load(const Properties& properties) {
    Layout::Load(properties);
    properties.Read("horizontal", horizontal);
}

std::vector<Layout::Cell> ListLayout::Place(const std::vector<Rect*>& children, Vec2) const {
    std::vector<Cell> cells;
    float travelled = 0;
    for (Rect* child : children) {
        const Vec2 size = child->Size();
        // Across the line, a child is shifted by the aligned share of its own size, so that
        // unequal children line up: centred, a width of 200 starts at -100.
        const Vec2 corner = horizontal ? Vec2(travelled, -size.y * alignment.y)
                                       : Vec2(-size.x * alignment.x, -travelled - size.y);
        cells.push_back({child, {corner, corner + size}});
        travelled += (size + spacing)[GrowingAxis()];
    }
    return cells;
}

}  // namespace engine
