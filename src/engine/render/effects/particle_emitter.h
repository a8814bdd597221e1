#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/effects/particle_look.h"
#include "engine/render/gpu/vertex.h"
#include "engine/render/material_renderer.h"

namespace engine {

// Throws out small pictures that face the camera: sparks, smoke, flashes. It starts over each time it is
// shown. An effect is usually a few of these on one node. Ranges are "least,most" or one number; lengths
// grow with the node's scale.
//
//   <ParticleEmitter look="soft|disc|puff|ring|star|shard" blend="additive" ...attributes of a Material...
//       burst="0"          particles at the start
//       rate="0"           and each second, for `duration` seconds (0: for ever)
//       perUnit="0"        and for each unit that the node travels: a trail of smoke
//       delay="0" autoplay="true"
//       life="1" speed="0" size="1" spin="0"     ranges; seconds, units a second, width, degrees a second
//       spread="180"       degrees around the node's +z in which they set off; 180 is all ways
//       radius="0"         they appear up to this far from the node
//       gravity="0,0,0" drag="0"     drag is the rate at which speed decays, each second
//       colors="white; white 0" growth="1"     evenly spaced over a life; growth multiplies the size
//       palette="white"    each particle is tinted by one of these
//       stretch="0"        draws each as a streak over the way it travels in this many seconds
//       randomAngle="true"
//       local="false"/>    true: they move with the node, as a muzzle flash does
class ParticleEmitter : public MaterialRenderer {
public:
    ParticleEmitter() : MaterialRenderer(Blend::Additive) {}

    // Starts emitting from the beginning; particles that are under way stay.
    void Play();
    // Emits no more, and lets the particles live out their time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // What is drawn of each particle, as quads whose corners run from -1 to 1 across its picture.
    using Outline = std::array<std::array<Vec2, 4>, 3>;

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnLateFrame() override;
    Bounds WorldBounds() const override { return bounds; }
    void Draw(RenderPass& pass) override;

private:
    struct Settings {
        int burst = 0;
        float rate = 0;
        float perUnit = 0;
        float duration = 0;
        float delay = 0;
        bool autoplay = true;
        Vec2 life{1, 1};
        Vec2 speed{0, 0};
        Vec2 size{1, 1};
        Vec2 spin{0, 0};
        float spread = 180;
        float radius = 0;
        Vec3 gravity{0, 0, 0};
        float drag = 0;
        std::vector<Color> colors{colors::white, colors::white.WithAlpha(0)};
        std::vector<float> growth{1};
        std::vector<Color> palette{colors::white};
        float stretch = 0;
        bool randomAngle = true;
        bool local = false;
    };

    // In world units, and in the world's space unless the emitter is local.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color tint;
    };

    // One particle, and the level of its look's picture that it is drawn with.
    struct Placed {
        int level;
        const Particle* particle;
    };

    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(const Vec3& worldOrigin);
    void AddCorners(const Particle& particle, const Vec3& right, const Vec3& up);
    float Scale() const;
    float Radius(const Particle& particle) const;
    Mat4 ParticlesToWorld() const;

    Settings settings;
    std::vector<Particle> particles;
    std::optional<ParticleLook> stockLook;  // unless the material brings a picture of its own
    Outline outline{};
    std::vector<Placed> order;  // these two are kept between frames for their capacity
    std::vector<Vertex> corners;
    Bounds bounds;
    bool emitting = false;
    bool begun = false;
    float playTime = 0;
    float owedParticles = 0;
    Vec3 lastPosition{};
};

}  // namespace engine
