#pragma once

#include "engine/math/rotation.h"
#include "host/remote/sticks.h"

namespace support {

// Where the craft is and how it moves, in the world's units.
struct CraftState {
    engine::Vec3 position;
    engine::Vec3 velocity;
    engine::Quat rotation;
};

// What a craft can do, in the world's units a second. Navigators measure distances in seconds of flight at
// the top speed, so that the same rules serve crafts and worlds of any size.
struct CraftLimits {
    float topSpeed = 0;
    float topClimb = 0;
};

// How a navigator wants the craft to move, whatever kind of craft it is.
struct Intent {
    engine::Vec3 velocity{};
    engine::Vec3 facing{};  // where the nose should point, seen from above; zero for anywhere
};

// Knows which sticks make one kind of craft do what is intended, and nothing about the stage.
class Steering {
public:
    virtual ~Steering() = default;

    virtual CraftLimits Limits() const = 0;
    // Called once a frame.
    virtual host::Sticks SticksFor(const CraftState& craft, const Intent& intent) = 0;
};

// The part of a vector that lies in the horizontal plane.
inline engine::Vec3 Level(const engine::Vec3& vector) {
    return {vector.x, 0, vector.z};
}

// The degrees that the nose must turn to the right to point along `direction`; 0 for no direction.
inline float TurnToward(const CraftState& craft, const engine::Vec3& direction) {
    if (Level(direction) == engine::Vec3(0)) return 0;
    const auto bearing = [](const engine::Vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); };
    return engine::ShortestTurn(bearing(craft.rotation * engine::axis::forward), bearing(direction));
}

}  // namespace support
