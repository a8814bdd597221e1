#pragma once

#include <map>

#include "engine/physics/bullet/placed_collider.h"

namespace engine {

// Remembers which pairs of colliders touch from step to step, and tells their components when that starts,
// goes on and ends.
class Meetings {
public:
    enum class Kind { Contact, Trigger };

    struct Sighting {
        float moment = 0;  // within the step, 0..1; pairs are reported in this order
        Vec3 point{};
        Vec3 normal{};  // from the second collider to the first
    };

    explicit Meetings(Kind kind) : kind(kind) {}

    bool Has(const PlacedCollider& a, const PlacedCollider& b) const;

    // The two touch in this step.
    void Note(PlacedCollider& a, PlacedCollider& b, Sighting sighting);

    // Ends the step: every known pair that was not noted has parted.
    void Report();

private:
    enum class Stage { Start, Stay, End };

    struct Meeting {
        std::shared_ptr<const PlacedCollider> first;
        std::shared_ptr<const PlacedCollider> second;
        Sighting sighting;
        Stage stage = Stage::Start;

        bool IsCurrent() const { return first->IsCurrent() && second->IsCurrent(); }
        bool IsAsleep() const;
    };

    void CollectDue();
    void Deliver(const Meeting& meeting) const;
    void Tell(Component& component, Stage stage, const Contact& contact) const;

    Kind kind;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Meeting> meetings;  // by the two ids, the lower first
    std::vector<Meeting> due;
};

}  // namespace engine
