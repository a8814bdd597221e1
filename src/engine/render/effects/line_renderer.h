#pragma once

#include "engine/render/effects/ribbon.h"

namespace engine {

// A band through given points, which are in the node's space unless `worldSpace` is set.
//
//   <LineRenderer points="0,0,0; 0,0,1" worldSpace="false" ...attributes of a Ribbon.../>
class LineRenderer : public Ribbon {
public:
    void Load(const Properties& properties) override;

    std::vector<Vec3> points{Vec3(0), axis::forward};
    bool worldSpace = false;

private:
    std::vector<Knot> Path() const override;
};

}  // namespace engine
