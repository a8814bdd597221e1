#pragma once

#include <functional>
#include <memory>

#include "support/autopilot/navigator.h"
#include "support/driver.h"

namespace support {

// How well the autopilot flies. A stage's limits are set so that the careful pilot passes with time to
// spare, and its stars so that they take nearly the quick one.
struct Manner {
    float pace = 1;        // the share of the craft's speeds that it uses
    float hesitation = 0;  // seconds that it takes to find each new target

    static constexpr Manner Careful() { return {.pace = 0.6f, .hesitation = 1}; }
    static constexpr Manner Quick() { return {}; }
};

// Flies the stage that is running, by the sticks and the fire button alone. A Navigator for the play mode
// says where to fly, and a Steering for the craft says which sticks lead there.
//
//     StartStage(*this, "12001");
//     Autopilot(*this, Manner::Careful()).FlyToEnd();
class Autopilot {
public:
    explicit Autopilot(Driver& driver, Manner manner = Manner::Quick());

    // Each of these lets go of the sticks when it is done. The first two throw when the limit is reached.
    void FlyToEnd(double limitSeconds = 600);
    void FlyUntil(const std::function<bool()>& condition, double limitSeconds = 600);
    void FlyFor(double seconds);

    // Sets the sticks for the next frame, for a caller that runs the frames itself.
    void Steer();

private:
    Intent Navigate(const CraftState& craft);
    void FireWhenLocked();

    Driver& driver;
    Manner manner;
    std::unique_ptr<Navigator> navigator;  // none in a stage without targets, where it hovers
    std::unique_ptr<Steering> steering;

    engine::Ref<engine::Node> target;
    engine::Vec3 lastTargetPosition{};
    float targetFoundAt = 0;  // game time
};

}  // namespace support
