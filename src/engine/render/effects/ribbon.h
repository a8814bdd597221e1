#pragma once

#include <vector>

#include "engine/render/material_renderer.h"

namespace engine {

// A band along a path that turns its face to the camera: what lines and trails have in common. It is
// unlit and transparent unless its Material attributes say otherwise.
//
//   widths="1" colors="white"     evenly spaced from the start of the band to its end; in world units
//   soft="false"                  true fades the two edges, like a beam of light
class Ribbon : public MaterialRenderer {
public:
    void Load(const Properties& properties) override;
    Bounds WorldBounds() const override;
    void Draw(RenderPass& pass) override;

    std::vector<float> widths{1};
    std::vector<Color> colors{colors::white};

protected:
    struct Knot {
        Vec3 position;   // in the world
        float fraction;  // 0 at the start of the band, 1 at its end
    };

    Ribbon() : MaterialRenderer(Blend::Transparent) {}

    virtual std::vector<Knot> Path() const = 0;

private:
    bool soft = false;
};

}  // namespace engine
