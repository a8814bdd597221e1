/*
 * Simulates the particles of one emitter on the CPU and draws them as quads that face the camera.
 * Each late frame ages and moves the living particles, drops the expired ones, spawns new ones and
 * then measures the bounds; Draw only reads the particles. Positions and velocities are in the
 * world, or in the node's unscaled space when `local` is set, and ParticlesToWorld bridges the
 * two. Load has to come before Draw, as it picks the texture and the outline that the quads are
 * cut to.
 */
#include "engine/render/effects/particle_emitter.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/gradient.h"
#include "engine/render/attributes.h"
#include "engine/render/camera.h"
#include "engine/render/dice.h"
#include "engine/render/effects/particle_look.h"
#include "engine/render/render_pass.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<ParticleEmitter> particleEmitterType("ParticleEmitter");

constexpr std::size_t mostParticles = 500;  // of one emitter, whatever way its node jumps

Dice dice(1);

// Every look is round, so the corners of its square are left out: an octagon around the circle that it
// shows within, as three quads. Without a GPU the pixels that a particle covers are most of what it costs.
// A picture of the material's own is drawn whole.
ParticleEmitter::Outline OutlineOf(std::optional<ParticleLook> look) {
    // For a look, all eight edges lie `side` from the middle: a reach of 0.97 gives a cut of 0.97
    // * 1.414 - 0.97 = 0.40. For a picture of the material's own the cut is 2 - 1 = 1, so the
    // middle quad is the whole square and the other two have no area.
    const float side = look ? LookReach(*look) : 1;
    const float diagonal = look ? side : std::numbers::sqrt2_v<float>;  // the least distance of that edge
    const float cut = diagonal * std::numbers::sqrt2_v<float> - side;
    using Quad = std::array<Vec2, 4>;
    return {
        Quad{{{-side, -cut}, {-side, cut}, {side, cut}, {side, -cut}}},    // the middle
        Quad{{{-side, cut}, {-cut, side}, {cut, side}, {side, cut}}},      // above it
        Quad{{{-cut, -side}, {-side, -cut}, {side, -cut}, {cut, -side}}},  // below it
    };
}

}  // namespace

void ParticleEmitter::Load(const Properties& properties) {
    using enum ParticleLook;
    ParticleLook look = Soft;
    properties.ReadChoice(
        "look", look,
        {{"soft", Soft}, {"disc", Disc}, {"puff", Puff}, {"ring", Ring}, {"star", Star}, {"shard", Shard}});
    // The look's picture goes in first, so that the attributes can replace it. The comparison
    // afterwards tells whether they did, as TextureOf gives the same pointer for the same look and
    // level each time.
    material.texture = TextureOf(look, 0);
    MaterialRenderer::Load(properties);
    if (material.texture == TextureOf(look, 0)) stockLook = look;
    outline = OutlineOf(stockLook);

    properties.Read("burst", settings.burst);
    properties.Read("rate", settings.rate);
    properties.Read("perUnit", settings.perUnit);
    properties.Read("duration", settings.duration);
    properties.Read("delay", settings.delay);
    properties.Read("autoplay", settings.autoplay);
    properties.Read("life", settings.life);
    properties.Read("speed", settings.speed);
    properties.Read("size", settings.size);
    properties.Read("spin", settings.spin);
    properties.Read("spread", settings.spread);
    properties.Read("radius", settings.radius);
    properties.Read("gravity", settings.gravity);
    properties.Read("drag", settings.drag);
    properties.Read("stretch", settings.stretch);
    properties.Read("randomAngle", settings.randomAngle);
    properties.Read("local", settings.local);
    settings.colors = ReadList(properties, "colors", 1, settings.colors);
    settings.growth = ReadList(properties, "growth", 1, settings.growth);
    settings.palette = ReadList(properties, "palette", 1, settings.palette);
}

// The delay is a negative start of the play time, which Emit counts up to 0 before it spawns.
// Resetting `begun` lets the burst come again.
void ParticleEmitter::Play() {
    emitting = true;
    begun = false;
    playTime = -settings.delay;
    owedParticles = 0;
}

void ParticleEmitter::OnShown() {
    MaterialRenderer::OnShown();
    Clear();
    bounds = {};
    if (settings.autoplay) Play();
}

void ParticleEmitter::OnLateFrame() {
    Advance(Clock::DeltaTime());
    if (emitting) Emit(Clock::DeltaTime());

    Bounds reach;
    for (const Particle& particle : particles) {
        // Just over the square root of 2, which is how far a square's corner lies from its middle
        // however it is turned.
        constexpr float toCorner = 1.42f;
        reach.Include(particle.position,
                      Radius(particle) * toCorner + glm::length(particle.velocity) * settings.stretch);
    }
    bounds = reach.Transformed(ParticlesToWorld());
}

// Drag is an exponential decay, so the share of speed it keeps does not depend on the frame rate:
// drag 2 over half a second keeps e^-1 = 0.37, in one step or in ten. Erasing at the end keeps age
// / life below 1 for the gradients.
void ParticleEmitter::Advance(float seconds) {
    const Vec3 pull = settings.gravity * Scale() * seconds;
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
    playTime += seconds;
    if (playTime < 0) return;

    // The burst waits for the first late update, so that whoever made the effect has placed it.
    const Vec3 position = GetNode().Position();
    // Setting the last position here keeps the first frame from laying a trail from where the node
    // was in an earlier play.
    if (!std::exchange(begun, true)) {
        lastPosition = position;
        for (int i = 0; i < settings.burst; ++i) Spawn(position);
    }

    // Fractions carry over to the next frame. With perUnit 10, a move of 0.25 owes 2.5: two are
    // spawned, half way and at the end, and 0.5 stays owed. The cap comes before the cast, and
    // what a long jump owes beyond it is forgotten.
    owedParticles += settings.rate * seconds + settings.perUnit * glm::distance(lastPosition, position);
    owedParticles = std::min(static_cast<float>(mostParticles), owedParticles);
    const auto count = static_cast<int>(owedParticles);
    owedParticles -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i)
        Spawn(Lerp(lastPosition, position, static_cast<float>(i) / static_cast<float>(count)));
    lastPosition = position;

    // With neither a rate nor a perUnit, nothing can follow the burst, so emitting ends in the
    // same call.
    const bool flows = settings.rate > 0 || settings.perUnit > 0;
    emitting = flows && (settings.duration <= 0 || playTime < settings.duration);
}

void ParticleEmitter::Spawn(const Vec3& worldOrigin) {
    if (particles.size() == mostParticles) return;
    const float scale = Scale();
    const Vec3 heading = dice.InCone(settings.spread);
    const Vec3 direction = settings.local ? heading : GetNode().Rotation() * heading;
    // The cube root fills the ball evenly, as volume grows with the cube of the distance: half of
    // the particles land beyond 0.79 of the radius.
    const Vec3 offset = dice.InCone(180) * std::cbrt(dice.Between(0, 1)) * settings.radius * scale;
    // The scale is multiplied in at birth, so rescaling the node later leaves the size of living
    // particles alone. The least life keeps age / life from dividing by zero.
    particles.push_back({.position = settings.local ? offset : worldOrigin + offset,
                         .velocity = direction * dice.Between(settings.speed) * scale,
                         .age = 0,
                         .life = std::max(dice.Between(settings.life), 1e-3f),
                         .size = dice.Between(settings.size) * scale,
                         .angle = settings.randomAngle ? dice.Between(0, 360) : 0,
                         .spin = dice.Between(settings.spin),
                         .tint = settings.palette[dice.Below(settings.palette.size())]});
}

void ParticleEmitter::Draw(RenderPass& pass) {
    const Camera& camera = pass.GetCamera();
    // ParticlesToWorld turns local particles with the node, so the node's rotation is undone here
    // first; otherwise the quads would turn away from the camera.
    const Quat facing = settings.local ? glm::inverse(GetNode().Rotation()) * camera.GetNode().Rotation()
                                       : camera.GetNode().Rotation();
    const Vec3 right = facing * axis::right;
    const Vec3 up = facing * axis::up;
    const Mat4 toClip = camera.WorldToClip() * ParticlesToWorld();
    const Vec2 halfPixels = camera.PixelSize() * pass.ModelScale() / 2.0f;

    // Which copy of the look's picture matches the particle's width on the screen.
    const auto levelOf = [&](const Particle& particle) {
        if (!stockLook) return 0;
        // Projects the middle and a point one full width above it, and measures the distance
        // between them in pixels. At or behind the eye the division by w means nothing, hence
        // level 0.
        const Vec4 middle = toClip * Vec4(particle.position, 1);
        const Vec4 top = toClip * Vec4(particle.position + up * (2 * Radius(particle)), 1);
        if (middle.w <= 0 || top.w <= 0) return 0;
        return LookLevelFor(glm::length((Vec2(top) / top.w - Vec2(middle) / middle.w) * halfPixels));
    };

    // Runs of particles at one level are drawn together; the order of the rest is kept, as it shows
    // wherever particles cover one another, except where they only add light.
    order.clear();
    // The pointers lead into `particles`, so the list must be refilled after that vector changes.
    // Levels 2, 3, 2 take three draws as they stand, and two once sorted.
    for (const Particle& particle : particles) order.push_back({levelOf(particle), &particle});
    if (material.blend == Blend::Additive) std::ranges::stable_sort(order, {}, &Placed::level);

    Material drawn = material;
    for (auto run = order.begin(); run != order.end();) {
        const auto end =
            std::find_if(run, order.end(), [&](const Placed& placed) { return placed.level != run->level; });
        corners.clear();
        for (const Placed& placed : std::ranges::subrange(run, end)) AddCorners(*placed.particle, right, up);
        if (stockLook) drawn.texture = TextureOf(*stockLook, run->level);
        pass.DrawQuads(corners, drawn, ParticlesToWorld());
        run = end;
    }
}

void ParticleEmitter::AddCorners(const Particle& particle, const Vec3& right, const Vec3& up) {
    // The streak is the travel as seen in the quad's plane, and its direction replaces the angle.
    // With radius 0.1 and a streak of 0.5, the half length is 0.1 + 0.25 = 0.35, so the whole
    // square becomes 0.7 by 0.2, centred on the particle.
    const Vec3 way = particle.velocity * settings.stretch;
    const Vec2 streak(glm::dot(way, right), glm::dot(way, up));
    const float length = glm::length(streak);
    const float angle = glm::radians(particle.angle);
    const Vec2 turn = length > 0 ? streak / length : Vec2(std::cos(angle), std::sin(angle));

    const float radius = Radius(particle);
    const Vec3 along = (right * turn.x + up * turn.y) * (radius + length / 2);
    const Vec3 across = (up * turn.x - right * turn.y) * radius;
    const PackedColor color = Along(settings.colors, particle.age / particle.life) * particle.tint;
    for (const Vec2& point : outline | std::views::join) {
        corners.push_back({particle.position + along * point.x + across * point.y,
                           {(point.x + 1) / 2, (1 - point.y) / 2},
                           color});
    }
}

float ParticleEmitter::Scale() const {
    return std::abs(GetNode().Scale().x);
}

float ParticleEmitter::Radius(const Particle& particle) const {
    return particle.size * Along(settings.growth, particle.age / particle.life) / 2;
}

// Leaves the node's scale out, because Spawn and Advance have already multiplied it in.
Mat4 ParticleEmitter::ParticlesToWorld() const {
    if (!settings.local) return Mat4(1);
    return glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
}

}  // namespace engine
