/*
 * Turns a wanted velocity and heading into stick positions for a craft that flies by leaning its
 * thrust. SticksFor first works out the acceleration the craft needs; its direction gives the lean
 * for the forward and right sticks, and its upward part gives the throttle, which ThrottleFor
 * finds by asking the flight model. It keeps nothing between frames.
 */
#include "support/autopilot/sim_steering.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/flight/sim/calculate_base_physics.h"
#include "game/stage/fight_manager.h"

namespace support {

using engine::Vec3;

namespace {

constexpr float catchUpRate = 4;   // a second: how quickly the missing speed is made up
constexpr float leastLift = 0.4f;  // of the weight; with less, leaning would no longer steer
constexpr float fullTurnAt = 30;   // degrees off the wanted direction

// Halves the range 0 to 1 twelve times, to within 1/4096, which relies on force growing with
// throttle. A force beyond the model's reach gives exactly 1.
float ThrottleFor(const game::CalculateBasePhysics& model, float force) {
    float low = 0, high = 1;
    for (int i = 0; i < 12; ++i) {
        const float middle = (low + high) / 2;
        (model.GetForceByThro(middle) < force ? low : high) = middle;
    }
    return high;
}

float Stick(float value) {
    return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

host::Sticks SimSteering::SticksFor(const CraftState& craft, const Intent& intent) {
    const auto node = game::FightManager::GetPlayerTr();
    const auto model = node->Get<game::CalculateBasePhysics>();
    if (model->IsLocked()) return {.climb = -1};

    const auto body = node->Get<engine::Body>();
    const Vec3 gravity = engine::Physics::Gravity();
    // An acceleration: being 2 units a second too slow asks for 8 more, plus what drag and gravity
    // take away.
    Vec3 push = (intent.velocity - craft.velocity) * catchUpRate + craft.velocity * body->Drag() - gravity;
    push.y = std::max(push.y, -gravity.y * leastLift);

    const Vec3 ahead = engine::Normalized(Level(craft.rotation * engine::axis::forward));
    const Vec3 right = glm::cross(engine::axis::up, ahead);
    const auto params = game::PlayerInfoStore::FlyCtrlParams();
    // The smaller limit serves both axes, so neither stick passes 1 and the lean keeps its
    // direction.
    const float steepest = std::min(params->pitchangle(), params->rollangle());
    const float lean = std::min(engine::AngleBetween(push, engine::axis::up), steepest);
    const Vec3 leanToward = engine::Normalized(Level(push)) * lean;

    // Tilted thrust lifts less, so the force is divided by the cosine of the tilt. The floor of
    // 0.5, reached at 60 degrees, caps this at double.
    const float uprightness = std::max((craft.rotation * engine::axis::up).y, 0.5f);
    return {.forward = glm::dot(leanToward, ahead) / params->pitchangle(),
            .right = glm::dot(leanToward, right) / params->rollangle(),
            .climb = ThrottleFor(*model, body->Mass() * push.y / uprightness) * 2 - 1,
            .turn = Stick(TurnToward(craft, intent.facing) / fullTurnAt)};
}

}  // namespace support
