#pragma once

#include <span>
#include <vector>

#include "nvvideo/practice/picture/farmland.h"
#include "nvvideo/practice/picture/view.h"

namespace nvvideo {

// Draws the farmland's trees and hedges as cut-outs that face the camera. The drone cannot hit them: one
// that comes too close fades away.
class Woods {
public:
    explicit Woods(std::vector<Tree> planted);

    void Draw(const View& view, std::span<Pixel> frame) const;

private:
    struct Sighting {
        glm::vec3 foot;  // in the frame, with its depth in z
        float size;      // pixels
        float opacity;
        int kind;
    };

    std::vector<Sighting> FindVisible(const View& view) const;
    void DrawTree(const View& view, const Sighting& tree, std::span<Pixel> frame) const;

    std::vector<Tree> trees;
    std::vector<MipMap> cutouts;  // by kind, with the colour multiplied by alpha
};

}  // namespace nvvideo
