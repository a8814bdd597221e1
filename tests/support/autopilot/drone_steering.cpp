#include "support/autopilot/drone_steering.h"

#include "game/data/profile/player_info_store.h"

namespace support {

using engine::Vec3;

namespace {

// The drone's 6 and 2.5 metres a second, as the game scales them at fly height 1.
constexpr float topSpeed = 92;
constexpr float topClimb = 50;

constexpr float fullTurnAt = 25;     // degrees off the wanted direction
constexpr float catchUpGain = 1.5f;  // extra stick for the speed that is still missing

}  // namespace

CraftLimits DroneSteering::Limits() const {
    return {.topSpeed = topSpeed / game::PlayerInfoStore::FlyHeight(), .topClimb = topClimb};
}

host::Sticks DroneSteering::SticksFor(const CraftState& craft, const Intent& intent) {
    const CraftLimits limits = Limits();
    const Vec3 ahead = engine::Normalized(Level(craft.rotation * engine::axis::forward));
    const Vec3 right = glm::cross(engine::axis::up, ahead);

    Vec3 push = Level(intent.velocity + (intent.velocity - craft.velocity) * catchUpGain) / limits.topSpeed;
    if (glm::length(push) > 1) push = glm::normalize(push);
    return {.forward = glm::dot(push, ahead),
            .right = glm::dot(push, right),
            .climb = std::clamp(intent.velocity.y / limits.topClimb, -1.0f, 1.0f),
            .turn = std::clamp(TurnToward(craft, intent.facing) / fullTurnAt, -1.0f, 1.0f)};
}

}  // namespace support
