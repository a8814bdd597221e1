#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Puts the children into equal cells, row by row from the top left.
//
//     <GridLayout cell="120,90" spacing="12,8" columns="3"/>
//
//     columns   or `rows`: the constraint count. With neither, a row holds as many cells as fit.
class GridLayout : public Layout {
public:
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int count) { constraintCount = std::max(count, 1); }

    void Load(const Properties& properties) override;

private:
    std::vector<Cell> Place(const std::vector<Rect*>& children, Vec2 room) const override;
    int GrowingAxis() const override { return countsRows ? 0 : 1; }
    int Columns(int childCount, float width) const;

    Vec2 cell{100};
    int constraintCount = 0;
    bool countsRows = false;
};

}  // namespace engine
