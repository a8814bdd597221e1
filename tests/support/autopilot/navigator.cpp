#include "support/autopilot/navigator.h"

namespace support {

using engine::Vec3;

namespace {

constexpr float standstillTurn = 110;      // degrees off course at which it only turns
constexpr float fullSpeedTurn = 25;        // and at which it no longer slows down
constexpr float climbReserve = 0.8f;       // of the top climb, to plan with
constexpr float earlyLevelling = 0.6f;     // it is at the point's height after this much of the way
constexpr float quickestLevelling = 0.4f;  // seconds

}  // namespace

Intent Situation::Toward(const Vec3& point) const {
    const Vec3 offset = point - craft.position;
    const float distance = glm::length(Level(offset));
    const float climbSeconds = std::abs(offset.y) / (limits.topClimb * climbReserve);

    float speed = limits.topSpeed *
                  engine::InverseLerp(standstillTurn, fullSpeedTurn, std::abs(TurnToward(craft, offset)));
    if (speed * climbSeconds > distance) speed = distance / climbSeconds;

    const float levelSeconds = std::max(distance / limits.topSpeed * earlyLevelling, quickestLevelling);
    const float climb = std::clamp(offset.y / levelSeconds, -limits.topClimb, limits.topClimb);
    return {.velocity = engine::Normalized(Level(offset)) * speed + engine::axis::up * climb,
            .facing = offset};
}

}  // namespace support
