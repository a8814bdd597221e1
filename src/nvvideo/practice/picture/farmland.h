#pragma once

#include <vector>

#include "nvvideo/practice/picture/bitmap.h"

namespace nvvideo {

// The fine pattern of a piece of ground, seen from close by.
enum class Grain : std::uint32_t { Grass, RowsAlong, RowsAcross, Gravel };

struct Tree {
    glm::vec2 place;  // metres on the map
    float height;     // metres
    int kind;
};

// The map of the country the drone flies over: a square of fields, tracks and hedgerows that repeats for
// ever. It lies askew to the drone's first heading, so that its lines run across the picture.
struct Farmland {
    static constexpr float side = 768;  // metres
    static constexpr int pixelsPerSide = 1024;
    static constexpr float pixelsPerMetre = pixelsPerSide / side;
    static constexpr int treeKinds = 6;

    Farmland();

    // Between the world's (x, z) and the map.
    static glm::vec2 DirectionOnMap(glm::vec2 direction);
    static glm::vec2 DirectionInWorld(glm::vec2 direction);
    static glm::vec2 PlaceOnMap(glm::vec2 place);

    Bitmap map;  // the alpha channel holds a Grain
    std::vector<Tree> trees;
};

}  // namespace nvvideo
