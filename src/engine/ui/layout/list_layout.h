#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Lines the children up, from the top down or from left to right. They keep their sizes.
//
//     <ListLayout horizontal="false" spacing="12" align="top" fit="true"/>
class ListLayout : public Layout {
public:
    void Load(const Properties& properties) override;

private:
    std::vector<Cell> Place(const std::vector<Rect*>& children, Vec2 room) const override;
    int GrowingAxis() const override { return horizontal ? 0 : 1; }

    bool horizontal = false;
};

}  // namespace engine
