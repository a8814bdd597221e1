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

const std::shared_ptr<Texture>& TextureOf(ParticleLook look);

}  // namespace engine
