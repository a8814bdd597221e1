#pragma once

#include "engine/ui/graphics/shape.h"

namespace engine {

// A textured convex polygon that starts as a quad and is cut down, for masks and partly filled images.
class Polygon {
public:
    void Reset(const Quad& quad) { corners.assign(quad.begin(), quad.end()); }
    std::span<const Corner> Corners() const { return corners; }

    // Keeps the part where `depth(position)`, a linear function, is not negative.
    template <class Depth>
    void Cut(Depth depth) {
        kept.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % corners.size()];
            const float fromDepth = depth(from.position);
            const float toDepth = depth(to.position);
            if (fromDepth >= 0) kept.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            const float share = fromDepth / (fromDepth - toDepth);
            kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                            glm::mix(from.opacity, to.opacity, share)});
        }
        corners.swap(kept);
    }

private:
    std::vector<Corner> corners;
    std::vector<Corner> kept;
};

}  // namespace engine
