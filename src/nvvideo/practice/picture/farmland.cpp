/*
 * Paints the repeating map of fields, tracks and tree shadows, and plants the trees that stand on
 * it. Fields lie on a straight grid whose borders are bent: painting takes the bends out of a
 * place to find its field, and planting puts them back into a grid position, so that hedges follow
 * the painted borders. The shadows come last, since each one darkens the colour it finds.
 */
#include "nvvideo/practice/picture/farmland.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "nvvideo/practice/picture/bands.h"
#include "nvvideo/practice/picture/daylight.h"
#include "nvvideo/practice/picture/noise.h"

namespace nvvideo {
namespace {

constexpr glm::vec2 padOnMap(280, 330);
// This must stay a unit vector: the rotations between world and map are built from it, and one
// undoes the other only at length 1.
constexpr glm::vec2 firstHeadingOnMap(0.259f, 0.966f);

struct Crop {
    Colour colour;
    Colour patches;
    Grain grain;
    float stripes;  // how clearly the mower or the tractor has left its mark
};

Crop CropOf(char letter) {
    switch (letter) {
        case 'l':  // lawn
            return {{104, 152, 54}, {128, 162, 60}, Grain::Grass, 0.065f};
        case 'w':  // wheat
            return {{216, 182, 92}, {196, 168, 82}, Grain::RowsAlong, 0.03f};
        case 'h':  // hay
            return {{186, 182, 96}, {156, 170, 80}, Grain::Grass, 0.06f};
        case 'r':  // rapeseed
            return {{226, 204, 54}, {186, 188, 56}, Grain::Grass, 0.02f};
        case 'p':  // ploughed
            return {{142, 106, 74}, {122, 94, 66}, Grain::RowsAcross, 0.03f};
        case 'v':  // vegetables
            return {{70, 126, 56}, {94, 136, 58}, Grain::RowsAlong, 0.02f};
        case 'f':  // flax in flower
            return {{140, 130, 190}, {122, 130, 150}, Grain::RowsAlong, 0.02f};
        default:  // meadow
            return {{84, 136, 50}, {132, 158, 62}, Grain::Grass, 0};
    }
}

// The fields lie in strips, one string each, with the far end last. The pad is on the lawn.
constexpr int strips = 8;
constexpr int fieldsPerStrip = 8;
// The first index is the strip, along x, and the second the field, along y. With the bends taken
// out, the pad lies near (273, 296); divided by 96 that is strip 2, field 3, the 'l' of
// "vmwlrmhp".
constexpr std::array<const char*, strips> crops = {"mwvhmpwm", "hmpmwvmr", "vmwlrmhp", "mrmmwfvm",
                                                   "wphvmmrh", "mvmrhwmv", "rmwmpmfm", "mhmvmrmw"};
constexpr float fieldSide = Farmland::side / strips;

// A track runs along every few borders, and hedges along some of the rest.
constexpr int stripsPerTrack = 4;
constexpr int trackStrip = 3;
constexpr int crossTrackField = 5;

// `count` must be whole, or the borders would not meet where the map repeats.
float Wave(float metres, float count) {
    return std::sin(metres * count * glm::two_pi<float>() / Farmland::side);
}

// How far the borders have wandered from a straight grid, at a distance along them.
float StripBend(float along) {
    return 15 * Wave(along - 300, 2) + 6 * Wave(along - 330, 5);
}

float CrossBend(float across) {
    return 16 * Wave(across, 1) + 6 * Wave(across, 4) + 20;
}

float DistanceToMultiple(float value, float period) {
    return std::abs(value - period * std::floor(value / period + 0.5f));
}

class FieldPainter {
public:
    // `grid` is the place with the bends taken out.
    Pixel Paint(glm::vec2 place, glm::vec2 grid) const {
        // The bends can push a place below zero, so a whole map is added first: -10 m gives 7.9
        // and so strip 7, where truncating alone would give 0.
        const glm::ivec2 field = glm::ivec2(grid / fieldSide + static_cast<float>(strips)) % strips;
        const Crop crop = CropOf(crops[field.x][field.y]);
        const glm::vec2 unit = place / Farmland::side;
        const float blotch = noise.At(unit * 6.f);
        const float fray = noise.At(unit * 31.f);

        Colour colour = glm::mix(crop.colour, crop.patches, glm::smoothstep(-0.5f, 0.6f, blotch));
        const float sweep = crop.grain == Grain::RowsAcross ? grid.y : grid.x;
        // The distance runs from 0 to 4 m, so light and dark bands 4 m wide alternate, with a ramp
        // of 1 m between them.
        colour *= 1 + crop.stripes * glm::clamp(2 * (DistanceToMultiple(sweep, 8) - 2), -1.f, 1.f);
        Grain grain = crop.grain;

        const float border =
            std::min(DistanceToMultiple(grid.x, fieldSide), DistanceToMultiple(grid.y, fieldSide)) +
            0.7f * fray;
        if (border < 4) {
            colour = glm::mix(Colour(78, 122, 48), colour, glm::smoothstep(3.f, 4.f, border));
            if (border < 3.5f) grain = Grain::Grass;
            PaintTrack(TrackDistance(grid) + 0.25f * fray, colour, grain);
        }
        const float cloudShadow = glm::smoothstep(0.1f, 0.5f, noise.At(unit + 0.37f));
        colour *=
            (1 + 0.09f * fray) * glm::mix(Colour(1.04f, 1.02f, 1), Colour(0.82f, 0.86f, 0.92f), cloudShadow);
        // The alpha is no opacity here: the ground uses it as the number of the channel to read
        // from its picture of grains.
        return Pack(colour, static_cast<float>(grain));
    }

private:
    static float TrackDistance(glm::vec2 grid) {
        return std::min(DistanceToMultiple(grid.x - trackStrip * fieldSide, stripsPerTrack * fieldSide),
                        DistanceToMultiple(grid.y - crossTrackField * fieldSide, Farmland::side));
    }

    // Two ruts with a little grass between them.
    static void PaintTrack(float fromMiddle, Colour& colour, Grain& grain) {
        // Bare earth is full from 0.6 to 1.5 m off the middle, half in the middle itself and gone
        // at 2 m.
        const float bare = (1 - glm::smoothstep(1.5f, 2.f, fromMiddle)) *
                           (0.5f + 0.5f * glm::smoothstep(0.1f, 0.6f, fromMiddle));
        colour = glm::mix(colour, Colour(208, 186, 144), bare);
        if (bare > 0.6f) grain = Grain::Gravel;
    }

    Noise noise{256, 4, 0.62f, 3};
};

void PaintFields(Bitmap& map) {
    const auto metres = [](int pixel) {
        return (static_cast<float>(pixel) + 0.5f) / Farmland::pixelsPerMetre;
    };
    std::vector<float> crossBends(Farmland::pixelsPerSide);
    for (int x = 0; x < Farmland::pixelsPerSide; ++x) crossBends[x] = CrossBend(metres(x));

    const FieldPainter painter;
    // The bands share the map without a lock because each writes only its own rows.
    PaintInBands(Farmland::pixelsPerSide, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const float stripBend = StripBend(metres(y));
            for (int x = 0; x < Farmland::pixelsPerSide; ++x) {
                const glm::vec2 place(metres(x), metres(y));
                map.At(x, y) = painter.Paint(place, place - glm::vec2(stripBend, crossBends[x]));
            }
        }
    });
}

// Puts the bends back into a place on the straight grid.
glm::vec2 Bent(glm::vec2 grid) {
    glm::vec2 place = grid;
    // The bend depends on the place being sought, so this closes in on it by repetition. The
    // borders curve gently enough that each round at least halves the error.
    for (int round = 0; round < 6; ++round) place = grid + glm::vec2(StripBend(place.y), CrossBend(place.x));
    return place;
}

// All draws come from one seeded sequence, so an extra draw anywhere changes the trees planted
// after it.
class Planter {
public:
    std::vector<Tree> PlantAll() {
        for (int strip = 0; strip < strips; ++strip) {
            for (int field = 0; field < fieldsPerStrip; ++field) {
                const glm::vec2 corner = glm::vec2(strip, field) * fieldSide;
                // Each field plants only its two near borders; the far ones belong to its
                // neighbours, or to the other edge of the repeating map.
                PlantBorder(corner, {0, 1}, strip % stripsPerTrack == trackStrip);
                PlantBorder(corner, {1, 0}, field == crossTrackField);
                if (crops[strip][field] == 'm' && dice.Chance(0.45f)) PlantCopse(corner + fieldSide / 2);
            }
        }
        return std::move(trees);
    }

private:
    static constexpr float clearingRadius = 55;  // metres of open ground around the pad

    void PlantBorder(glm::vec2 start, glm::vec2 along, bool isTrack) {
        const bool isHedge = !isTrack && dice.Chance(0.5f);
        const glm::vec2 aside(along.y, along.x);
        for (float way = 6; way < fieldSide - 5; way += isHedge ? dice.Between(2, 5) : dice.Between(12, 45)) {
            // Beside a track the draw gives only the side, which keeps trees 4.5 m from the middle
            // and off the ruts.
            const float offset = isTrack ? std::copysign(4.5f, dice.Between(-1, 1)) : dice.Between(-1, 1);
            const bool isBush = isHedge && dice.Chance(0.72f);
            Plant(start + along * way + aside * offset,
                  isBush ? dice.Between(2.6f, 4.2f) : dice.Between(6, 10.5f));
        }
    }

    void PlantCopse(glm::vec2 middle) {
        // The 20 m for the centre and 22 m for a tree stay within the 48 m from the middle to the
        // field's border.
        const glm::vec2 centre = middle + dice.InDisc() * 20.f;
        for (int tree = 0; tree < 22; ++tree) {
            const glm::vec2 place = centre + dice.InDisc() * 22.f;
            Plant(place, dice.Between(7, 12));
        }
    }

    void Plant(glm::vec2 grid, float height) {
        const glm::vec2 place = Bent(grid);
        if (glm::distance(place, padOnMap) < clearingRadius) return;
        // The first two kinds are bushes.
        const float kind = height < 5 ? dice.Between(0, 2) : dice.Between(2, Farmland::treeKinds);
        trees.push_back({place, height, static_cast<int>(kind)});
    }

    Dice dice{7};
    std::vector<Tree> trees;
};

// The oval starts a little on the sunny side of the trunk and stretches away from the sun: for a
// tree of 9 m, from 2.7 m before it to 13.5 m behind.
void PaintShadow(Bitmap& map, const Tree& tree) {
    const glm::vec2 away = -glm::normalize(Farmland::DirectionOnMap({daylight::toSun.x, daylight::toSun.z}));
    const float size = tree.height * Farmland::pixelsPerMetre;
    const glm::vec2 centre = tree.place * Farmland::pixelsPerMetre + away * (0.6f * size);
    const glm::ivec2 low(centre - size), high(centre + size);
    // The box may cross the map's edge; `At` wraps, so the shadow goes on at the opposite side.
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 offset = (glm::vec2(x, y) - centre) / size;
            const glm::vec2 inOval(glm::dot(offset, away) / 0.9f,
                                   (offset.x * away.y - offset.y * away.x) / 0.45f);
            const float shade = 1 - glm::smoothstep(0.7f, 1.f, glm::length(inOval) + 0.2f * Hash(x, y));
            Pixel& pixel = map.At(x, y);
            // The alpha is put back as it was, since blending could turn it into another grain.
            pixel = (Mix(pixel, Pack({24, 52, 44}), Weight(0.55f * shade)) & ~opaque) | (pixel & opaque);
        }
    }
}

}  // namespace

Farmland::Farmland() : map(pixelsPerSide, pixelsPerSide), trees(Planter().PlantAll()) {
    PaintFields(map);
    for (const Tree& tree : trees) PaintShadow(map, tree);
}

glm::vec2 Farmland::DirectionOnMap(glm::vec2 direction) {
    return glm::vec2(firstHeadingOnMap.y, -firstHeadingOnMap.x) * direction.x +
           firstHeadingOnMap * direction.y;
}

glm::vec2 Farmland::DirectionInWorld(glm::vec2 direction) {
    return {direction.x * firstHeadingOnMap.y - direction.y * firstHeadingOnMap.x,
            glm::dot(direction, firstHeadingOnMap)};
}

glm::vec2 Farmland::PlaceOnMap(glm::vec2 place) {
    // glm::mod rounds down, so a place at -153 m comes out at 615 m and not below zero.
    return glm::mod(padOnMap + DirectionOnMap(place), side);
}

}  // namespace nvvideo
