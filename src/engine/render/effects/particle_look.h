#pragma once

#include <memory>

namespace engine {

class Texture;

// The stock pictures of particles: white, for the particle's colour to tint.
enum class ParticleLook {
    Soft,   // a glow that fades from its middle
    Disc,   // crisp and round
    Puff,   // lumpy and shaded, for smoke and fire
    Ring,   // a shock wave
    Star,   // a flash with four rays
    Shard,  // a splinter
};

// With smaller copies of itself, for things that may be drawn at any size, such as ribbons.
const std::shared_ptr<Texture>& TextureOf(ParticleLook look);

// Particles face the camera, so one size on screen holds for all of a particle, and it can be given the
// copy of its picture that fits that size: level 0 is `lookPixels` across, each further level half the one
// before. A driver without a GPU samples a picture that has no smaller copies inside it much faster.
inline constexpr int lookPixels = 128;
inline constexpr int lookLevels = 6;
const std::shared_ptr<Texture>& TextureOf(ParticleLook look, int level);
// How far out from its middle a look shows at all, as a part of the way to the edge of its picture.
float LookReach(ParticleLook look);
// The level for a picture drawn this many pixels across.
int LookLevelFor(float pixelsAcross);

}  // namespace engine
