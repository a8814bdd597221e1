/*
 * Paints one square cut-out for each kind of tree at the start, then draws a frame's trees as
 * turned and scaled copies of them. FindVisible turns places on the map into sightings with a
 * foot, size and opacity, Draw sorts these, and DrawTree blends each into the frame. The blending
 * relies on colours that are multiplied by alpha, and a cut-out's rows count upwards from the
 * foot.
 */
#include "nvvideo/practice/picture/woods.h"

#include <algorithm>
#include <cmath>

#include "nvvideo/practice/picture/daylight.h"
#include "nvvideo/practice/picture/noise.h"

namespace nvvideo {
namespace {

constexpr int cutoutSide = 256;  // pixels

// Trees fade in over these depths, in metres, and out again.
constexpr float nearest = 7;
constexpr float nearSolid = 13;
constexpr float farSolid = 520;
constexpr float farthest = 720;

// Lengths are shares of the cut-out's side.
struct Species {
    glm::vec2 crownRadius;
    float crownHeight;
    Colour sunlit;
};

// Tree::kind is the index here and in `cutouts`, so the order matters.
constexpr Species species[Farmland::treeKinds] = {
    {{0.40f, 0.30f}, 0.28f, {122, 158, 58}}, {{0.40f, 0.34f}, 0.32f, {92, 140, 62}},
    {{0.38f, 0.33f}, 0.54f, {128, 166, 58}}, {{0.33f, 0.37f}, 0.52f, {96, 148, 62}},
    {{0.40f, 0.30f}, 0.48f, {152, 170, 62}}, {{0.15f, 0.42f}, 0.50f, {104, 148, 70}},
};

void PaintDisc(Bitmap& cutout, glm::vec2 centre, float radius, Colour colour) {
    const glm::ivec2 low = glm::max(glm::ivec2((centre - radius) * float{cutoutSide}), 1);
    const glm::ivec2 high = glm::min(glm::ivec2((centre + radius) * float{cutoutSide}) + 1, cutoutSide - 2);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (glm::distance(glm::vec2(x, y) / float{cutoutSide}, centre) < radius)
                cutout.At(x, y) = Pack(colour);
        }
    }
}

// A crown is a heap of boughs and a bough a heap of leaves, each lit by where it sits in both.
Bitmap PaintCutout(const Species& tree, int seed) {
    constexpr int boughs = 46;
    constexpr int leavesPerBough = 110;
    constexpr Colour shaded(20, 48, 38);
    constexpr glm::vec2 toLight(0.45f, 0.89f);

    Bitmap cutout(cutoutSide, cutoutSide);
    for (int knot = 0; knot < 40; ++knot) {
        const float rise = static_cast<float>(knot) / 100;
        PaintDisc(cutout, {0.5f, rise}, 0.024f - 0.02f * rise, Colour(66, 52, 40) * (1 - rise));
    }
    // Each call takes the next number of a fixed row, so one roll more or fewer changes all that
    // is painted after it.
    Dice dice(seed);
    for (int bough = 0; bough < boughs; ++bough) {
        // The outer boughs come first, so that the inner ones lie in front of them.
        const glm::vec2 inCrown =
            glm::normalize(dice.InDisc()) * std::sqrt(1 - static_cast<float>(bough) / boughs);
        // `inCrown` shrinks from a length of 1 to about 0.15, its square in even steps, which
        // spreads the boughs evenly over the crown's area.
        const glm::vec2 centre = glm::vec2(0.5f, tree.crownHeight) + inCrown * tree.crownRadius * 0.9f;
        const float radius = dice.Between(0.06f, 0.11f) * (0.6f + tree.crownRadius.x);
        for (int leaf = 0; leaf < leavesPerBough; ++leaf) {
            const glm::vec2 inBough = dice.InDisc();
            const float light = 0.46f + 0.3f * glm::dot(inCrown, toLight) +
                                0.3f * glm::dot(inBough, toLight) + dice.Between(-0.13f, 0.13f);
            // The limit of 1.15 lets the brightest leaves go beyond `sunlit`: a red of 122 can
            // reach 20 + 1.15 * 102, about 137.
            PaintDisc(cutout, centre + inBough * radius, dice.Between(0.006f, 0.014f),
                      glm::mix(shaded, tree.sunlit, glm::clamp(light, 0.f, 1.15f)));
        }
    }
    return cutout;
}

}  // namespace

Woods::Woods(std::vector<Tree> planted) : trees(std::move(planted)) {
    for (int kind = 0; kind < Farmland::treeKinds; ++kind)
        cutouts.emplace_back(PaintCutout(species[kind], kind + 40));
}

void Woods::Draw(const View& view, std::span<Pixel> frame) const {
    std::vector<Sighting> visible = FindVisible(view);
    // Farthest first, because each tree is blended over what is already in the frame.
    std::ranges::sort(visible, std::greater(), [](const Sighting& tree) { return tree.foot.z; });
    for (const Sighting& tree : visible) DrawTree(view, tree, frame);
}

std::vector<Woods::Sighting> Woods::FindVisible(const View& view) const {
    const glm::vec2 eye = Farmland::PlaceOnMap({view.eye.x, view.eye.z});
    std::vector<Sighting> visible;
    // The map repeats, so the eight copies around the drone's own are in sight too.
    for (int copy = 0; copy < 9; ++copy) {
        const glm::vec2 shift = glm::vec2(copy % 3 - 1, copy / 3 - 1) * Farmland::side - eye;
        for (const Tree& tree : trees) {
            const glm::vec2 onMap = tree.place + shift;
            if (glm::dot(onMap, onMap) > farthest * farthest) continue;
            const glm::vec2 level = Farmland::DirectionInWorld(onMap);
            const glm::vec3 offset(level.x, -view.eye.y, level.y);
            // This also keeps the depth that Project and `size` divide by at 7 or more.
            if (glm::dot(offset, view.forward) < nearest) continue;

            const glm::vec3 foot = view.Project(offset);
            const float opacity = glm::smoothstep(nearest, nearSolid, foot.z) *
                                  (1 - glm::smoothstep(farSolid, farthest, glm::length(level)));
            const float size = tree.height * view.focalLength.y / foot.z;
            // A tilted tree can reach sideways by about its size, hence the margin. Rows are left
            // to the limits in DrawTree.
            if (foot.x > -size && foot.x < frameWidth + size)
                visible.push_back({foot, size, opacity, tree.kind});
        }
    }
    return visible;
}

void Woods::DrawTree(const View& view, const Sighting& tree, std::span<Pixel> frame) const {
    // The world's upward direction as seen in the frame, whose rows count downwards: (0, -1) when
    // the camera is level, and tilted when it rolls.
    const glm::vec2 up = glm::normalize(glm::vec2(view.right.y, -view.up.y));
    const glm::vec2 right(-up.y, up.x);
    const glm::vec2 centre = glm::vec2(tree.foot) + up * (tree.size / 2);
    // Half the side of an upright box around the turned square: half the size when level, 1.41
    // times that at 45 degrees.
    const float reach = tree.size / 2 * (std::abs(up.x) + std::abs(up.y));
    const glm::ivec2 low = glm::max(glm::ivec2(centre - reach + 1.f), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(centre + reach), {frameWidth - 1, frameHeight - 1});

    const Bitmap& cutout = cutouts[tree.kind].AtLeast(tree.size * 0.8f);
    const int side = cutout.Width() * 256;  // in the units of Bitmap::Sample
    // The transpose undoes the turn. A tree of 128 pixels and a cut-out of 256 give 65536 / 128 =
    // 512 units, or two cut-out pixels, for one step in the frame.
    const glm::mat2 toCutout = glm::transpose(glm::mat2(right, up)) * (static_cast<float>(side) / tree.size);
    const glm::ivec2 perColumn(toCutout[0]);
    const std::uint32_t haze = Weight(daylight::HazeShare(tree.foot.z));
    const std::uint32_t opacity = Weight(tree.opacity);
    for (int y = low.y; y <= high.y; ++y) {
        glm::ivec2 place = glm::ivec2(toCutout * (glm::vec2(low.x, y) - centre)) + side / 2;
        for (int x = low.x; x <= high.x; ++x, place += perColumn) {
            if (std::min(place.x, place.y) < 0 || std::max(place.x, place.y) > side - Bitmap::halfPixel)
                continue;
            const Pixel leaves = cutout.Sample(place.x - Bitmap::halfPixel, place.y - Bitmap::halfPixel);
            if (Alpha(leaves) == 0) continue;

            // The haze is scaled by the leaf's alpha first, so that the mix stays multiplied by
            // alpha.
            Pixel hazed = Mix(leaves, Scale(view.haze[x], Alpha(leaves)), haze);
            if (opacity < fullWeight) hazed = Scale(hazed, opacity);
            Pixel& pixel = frame[y * frameWidth + x];
            // With colours multiplied by alpha, no channel exceeds its alpha, so the sum cannot
            // carry into the next byte. Scale divides by 256, which can leave the alpha just short
            // of 255; `opaque` restores it.
            pixel = (hazed + Scale(pixel, 255 - Alpha(hazed))) | opaque;
        }
    }
}

}  // namespace nvvideo
