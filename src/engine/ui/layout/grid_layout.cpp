/*
 * Works out the number of columns and gives each child a cell of the same size, measured from the
 * block's top left corner, for Layout to align and apply.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<GridLayout> gridLayoutType("GridLayout");

}  // namespace

void GridLayout::Load(const Properties& properties) {
    Layout::Load(properties);
    properties.Read("cell", cell);
    properties.Read("columns", constraintCount);
    countsRows = properties.Read("rows", constraintCount);
    if (cell.x + spacing.x <= 0) properties.Fail("a cell and its spacing must have some width");
}

int GridLayout::Columns(int childCount, float width) const {
    constexpr float slack = 0.01f;  // for a rectangle made to hold an exact number of cells
    // The last cell needs no spacing after it, so the width gets one more: three cells of 120 with
    // gaps of 12 fill 384, and 396 / 132 is 3.
    if (constraintCount <= 0) return static_cast<int>((width + spacing.x + slack) / (cell.x + spacing.x));
    // Rounds up: 7 children in 3 rows take 3 columns.
    return countsRows ? (childCount + constraintCount - 1) / constraintCount : constraintCount;
}

std::vector<Layout::Cell> GridLayout::Place(const std::vector<Rect*>& children, Vec2 room) const {
    const int count = static_cast<int>(children.size());
    // The count divides below, so a rectangle too narrow for one cell still gets a column.
    const int columns = std::max(Columns(count, room.x), 1);
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(i % columns, -(i / columns)) * (cell + spacing) - Vec2(0, cell.y);
        cells.push_back({children[i], {corner, corner + cell}});
    }
    return cells;
}

}  // namespace engine
