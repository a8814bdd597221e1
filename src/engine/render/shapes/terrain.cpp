/*
 * Keeps a grid of corner heights, shapes it in the constructor and turns it into a coloured mesh
 * on request. The constructor lays noise over a level, then applies the child elements in order,
 * so a Flat levels the hills before it while a later Hill rises from it. Build makes two triangles
 * per cell and lets Paint colour them. HeightAt and SlopeDegreesAt read the same grid, not the
 * mesh, so they also work for a hidden terrain.
 */
#include "engine/render/shapes/terrain.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "engine/math/gradient.h"
#include "engine/render/attributes.h"
#include "engine/render/dice.h"

namespace engine {
namespace {

// Roughly between -1 and 1. Ridged noise has sharp crests, as dunes and mountains do.
float LayeredNoise(Vec2 point, int octaves, bool ridged) {
    float sum = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const float value = glm::perlin(point);
        // Only the first octave is ridged: noise 0 becomes the crest at 0.7, and 0.5 or -0.5 both
        // fall to -0.6.
        sum += weight * (ridged && octave == 0 ? 0.7f - 2.6f * std::abs(value) : value * 1.3f);
        // Perlin noise is zero at whole coordinates. A factor of exactly 2 would put those zeros
        // in the same places in every octave; 2.03 lets them drift apart.
        point = point * 2.03f + 17.0f;
        weight *= 0.45f;
    }
    return sum;
}

}  // namespace

Plot::Plot(const Properties& element)
    : line(ReadList<Vec2>(element, "at", 1)), radius(element.Get("radius", 10.0f)) {}

// Takes the nearest of all segments, then subtracts the radius; the line must hold at least one
// point. For a line from (0,0) to (10,0) with radius 2, the point (13,4) has share 1.3, clamped to
// 1, so it lies 5 from the end and the result is 3.
float Plot::Distance(const Vec2& point) const {
    float nearest = glm::distance(point, line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        // The lower bound avoids 0/0 when two successive points coincide.
        const float share = glm::dot(point - line[i - 1], along) / std::max(glm::dot(along, along), 1e-6f);
        nearest =
            std::min(nearest, glm::distance(point, line[i - 1] + along * glm::clamp(share, 0.0f, 1.0f)));
    }
    return nearest - radius;
}

// Visits corners row by row, the order in which Height indexes them. There is one more corner than
// cells each way, hence the <=.
template <class Change>
void Terrain::ChangeHeights(Change change) {
    auto height = heights.begin();
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column, ++height)
            *height = change(Point(column, row), *height);
    }
}

Terrain::Terrain(const Properties& element)
    : size(element.Get("size", Vec2(200))),
      center(element.Get("center", Vec2(0))),
      cells(element.Get("cells", Vec2(32))) {
    // Checked before anything divides by them. Cells are already cut to whole numbers here, so 0.5
    // counts as 0.
    if (cells.x < 1 || cells.y < 1 || size.x <= 0 || size.y <= 0)
        element.Fail("size and cells must be positive");
    heights.assign(static_cast<std::size_t>(cells.x + 1) * (cells.y + 1), element.Get("level", 0.0f));

    const float swing = element.Get("height", 0.0f);
    const float wavelength = element.Get("wavelength", 50.0f);
    const int octaves = element.Get("octaves", 3);
    const bool ridged = element.Get("ridged", false);
    // The seed picks which part of the endless noise the terrain shows.
    const Vec2 origin = Vec2(Dice(element.Get("seed", 1)).InCube()) * 100.0f;
    ChangeHeights([&](const Vec2& point, float height) {
        return height + swing * LayeredNoise(origin + point / wavelength, octaves, ridged);
    });
    for (const Properties& feature : element.Children()) {
        if (feature.Element() != "Paint") Raise(feature);
    }
}

void Terrain::Raise(const Properties& feature) {
    const float wanted = feature.Get("height", 0.0f);
    if (feature.Element() == "Hill") {
        const Plot plot(feature);
        ChangeHeights([&](const Vec2& point, float height) {
            // Full height on the line, none at the edge: with radius 40 and height 20, a point 20
            // from the line rises by 10.
            return height + wanted * glm::smoothstep(0.0f, plot.Radius(), -plot.Distance(point));
        });
    } else if (feature.Element() == "Flat") {
        const Plot plot(feature);
        const float blend = std::max(feature.Get("blend", plot.Radius()), 1e-3f);
        ChangeHeights([&](const Vec2& point, float height) {
            // Unlike Hill and Rim this sets a height: exactly the wanted one inside, the old one
            // from blend outwards.
            return glm::mix(wanted, height, glm::smoothstep(0.0f, blend, plot.Distance(point)));
        });
    } else if (feature.Element() == "Rim") {
        const float width = feature.Get("width", 40.0f);
        ChangeHeights([&](const Vec2& point, float height) {
            const Vec2 inside = size / 2.0f - glm::abs(point - center);
            // The nearest border counts. With width 40 and height 30, a point 10 inside rises by
            // about 25.3.
            return height + wanted * (1 - glm::smoothstep(0.0f, width, std::min(inside.x, inside.y)));
        });
    } else {
        feature.Fail("a terrain holds only Hill, Flat, Rim and Paint");
    }
}

Geometry Terrain::Build(const Properties& element) const {
    const auto corner = [&](int column, int row) {
        const Vec2 point = Point(column, row);
        return Geometry::Corner{{point.x, Height(column, row), point.y}};
    };
    Geometry ground;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            // HeightAt relies on the diagonal from the first of these corners to the third, so
            // their order must not change alone.
            ground.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                           corner(column + 1, row));
        }
    }
    Paint(element, ground);
    if (element.Get("hidden", false)) ground.faces.clear();
    return ground;
}

// Later passes cover earlier ones: colours by height, then cliffs, then the Paint patches in their
// order.
void Terrain::Paint(const Properties& element, Geometry& ground) const {
    if (const auto colors = ReadList<Color>(element, "colors", 0); !colors.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(heights);
        // Keeps level ground from dividing by zero; all its corners then get share 0.
        const float span = std::max(highest - lowest, 1e-3f);
        ground.ForEachCorner([&, lowest = lowest](auto& corner) {
            corner.color = Along(colors, (corner.position.y - lowest) / span);
        });
    }
    const float flattestCliff = std::cos(glm::radians(element.Get("cliffAngle", 35.0f)));
    if (Color cliff; element.Read("cliffColor", cliff)) {
        for (auto& face : ground.faces) {
            // The normal's y is the cosine of the tilt, so a smaller value is steeper; 35 degrees
            // gives about 0.82.
            if (face.Normal().y >= flattestCliff) continue;
            for (auto& corner : face.corners) corner.color = cliff;
        }
    }
    for (const Properties& feature : element.Children()) {
        if (feature.Element() != "Paint") continue;
        const Plot plot(feature);
        const auto color = feature.Require<Color>("color");
        const float halfCell = size.x / static_cast<float>(cells.x) / 2;  // the edge fades over one cell
        ground.ForEachCorner([&](auto& corner) {
            const float share =
                InverseLerp(halfCell, -halfCell, plot.Distance({corner.position.x, corner.position.z}));
            // A corner without a colour fades from the terrain's own colour or, failing that, is
            // simply the patch's colour.
            if (share > 0)
                corner.color = Lerp(corner.color.value_or(element.Get("color", color)), color, share);
        });
    }
}

float Terrain::HeightAt(const Vec2& point) const {
    const Vec2 grid = glm::clamp((point - center) / size + 0.5f, 0.0f, 1.0f) * Vec2(cells);
    // On the far border grid equals cells; the last cell is used with part 1, so no corner beyond
    // the grid is read.
    const glm::ivec2 cell = glm::min(glm::ivec2(grid), cells - 1);
    const Vec2 part = grid - Vec2(cell);

    // A cell is two triangles, which share the diagonal from its first corner to its last.
    const float first = Height(cell.x, cell.y);
    const float between = part.x > part.y ? Height(cell.x + 1, cell.y) : Height(cell.x, cell.y + 1);
    const float last = Height(cell.x + 1, cell.y + 1);
    // With heights 0, 4 and 6 and part (0.75, 0.25) this gives 3 + 0.5 = 3.5. On the diagonal the
    // between corner cancels out, so both triangles agree.
    return first + (between - first) * std::max(part.x, part.y) + (last - between) * std::min(part.x, part.y);
}

float Terrain::SlopeDegreesAt(const Vec2& point) const {
    // A quarter of a cell: 1.5625 for 200 over 32 cells. An equal rise along one axis alone gives
    // 45 degrees.
    const Vec2 step = size / Vec2(cells) / 4.0f;
    const float here = HeightAt(point);
    const Vec2 rise(HeightAt(point + Vec2(step.x, 0)) - here, HeightAt(point + Vec2(0, step.y)) - here);
    return glm::degrees(std::atan(glm::length(rise / step)));
}

Vec2 Terrain::Point(int column, int row) const {
    return center + (Vec2(column, row) / Vec2(cells) - 0.5f) * size;
}

}  // namespace engine
