#pragma once

#include <vector>

#include "engine/render/shapes/geometry.h"

namespace engine {

class Properties;

// A patch of the ground plan: everything within `radius` of a point, or of a line through several.
//
//   at="x,z; x,z ..." radius="10"
class Plot {
public:
    explicit Plot(const Properties& element);

    // How far `point` lies beyond the edge; negative inside.
    float Distance(const Vec2& point) const;
    float Radius() const { return radius; }

private:
    std::vector<Vec2> line;
    float radius;
};

// Rolling ground: a grid of heights from noise, then shaped by its child elements in their order.
//
//   <Terrain size="200,200" cells="32,32" center="0,0" level="0"
//            height="0" wavelength="50" octaves="3" ridged="false" seed="1"
//            colors="#low; ...; #high" cliffColor="" cliffAngle="35" hidden="false">
//       <Hill at="x,z; ..." radius="40" height="20"/>         a negative height digs a hollow or a river
//       <Flat at="x,z; ..." radius="10" height="0" blend="10"/>
//       <Paint at="x,z; ..." radius="4" color="#rrggbb"/>
//       <Rim width="40" height="30"/>                        raises or sinks the border
//   </Terrain>
//
// The noise reaches about `height` above and below `level`. A hidden terrain is only there to stand on.
class Terrain {
public:
    explicit Terrain(const Properties& element);

    Geometry Build(const Properties& element) const;
    // The height of the triangles at (x, z); beyond the border, that of the border.
    float HeightAt(const Vec2& point) const;
    float SlopeDegreesAt(const Vec2& point) const;

private:
    void Raise(const Properties& feature);
    void Paint(const Properties& element, Geometry& ground) const;
    Vec2 Point(int column, int row) const;
    float Height(int column, int row) const { return heights[row * (cells.x + 1) + column]; }

    template <class Change>
    void ChangeHeights(Change change);

    Vec2 size;
    Vec2 center;
    glm::ivec2 cells;
    std::vector<float> heights;
};

}  // namespace engine
