#pragma once

#include <optional>

#include "engine/scene/world.h"

namespace engine {

class Body;

// Steps the physical world. Bodies and colliders join by themselves, and each step first catches up with
// whatever has happened to their nodes. No callback runs before the step is complete, so any of them may
// destroy anything.
class Simulation : public System {
public:
    Simulation();
    ~Simulation() override;

    void Add(Body& body);
    void Add(Collider& collider);

    struct Hit {
        Vec3 point;
        Vec3 normal;
    };

    // Where a line first enters solid scenery, as that stood in the last step.
    std::optional<Hit> FindScenery(const Vec3& from, const Vec3& to) const;

    void BeginFrame() override;
    void StepPhysics() override;
    void AfterPhysics() override;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace engine
