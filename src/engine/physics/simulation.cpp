/*
 * Runs each physics step in a fixed order: drop what has left, catch up with the nodes, move the
 * bodies, search for triggers, then report. SolidWorld handles pushing and TriggerSearch overlaps,
 * and both refer to the PlacedColliders owned here. Between steps, bodies are only shown at a
 * chosen fraction of their last step.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/dynamic_body.h"
#include "engine/physics/bullet/solid_world.h"
#include "engine/physics/bullet/trigger_search.h"
#include "engine/scene/clock.h"

namespace engine {

struct Simulation::State {
    void ForgetDeparted();
    void FollowNodes();
    void MoveBodies();
    DynamicBody* DynamicBodyOf(const PlacedCollider& collider);

    // Declared before the bodies, which are built on it, so that it is destroyed after them.
    SolidWorld solids;
    TriggerSearch triggerSearch;
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    std::vector<std::shared_ptr<PlacedCollider>> colliders;
    Meetings contacts{Meetings::Kind::Contact};
    Meetings triggers{Meetings::Kind::Trigger};
    std::uint64_t collidersPlaced = 0;
};

Simulation::Simulation() : state(std::make_unique<State>()) {}

Simulation::~Simulation() = default;

void Simulation::Add(Body& body) {
    state->bodies.push_back(std::make_unique<DynamicBody>(body, state->solids));
}

void Simulation::Add(Collider& collider) {
    // A collider that is shown again gets a new entry with a higher number, never its old one.
    state->colliders.push_back(std::make_shared<PlacedCollider>(collider, ++state->collidersPlaced));
}

std::optional<Simulation::Hit> Simulation::FindScenery(const Vec3& from, const Vec3& to) const {
    const auto crossing =
        state->solids.FindCrossing({Layers::all, Layers::all}, ToBullet(from), ToBullet(to));
    if (!crossing) return std::nullopt;
    return Hit{FromBullet(crossing->point), FromBullet(crossing->normal)};
}

void Simulation::BeginFrame() {
    for (const auto& body : state->bodies) {
        // A body may have left since the last ForgetDeparted, so each is asked before it is shown.
        if (body->IsCurrent()) body->ShowAt(1);
    }
}

void Simulation::StepPhysics() {
    state->ForgetDeparted();
    state->FollowNodes();
    state->MoveBodies();
    state->triggerSearch.Run(state->colliders, state->triggers);
    // Reports come last because callbacks may add colliders or bodies, which would upset the loops
    // over these lists.
    state->triggers.Report();
    state->contacts.Report();
}

void Simulation::AfterPhysics() {
    for (const auto& body : state->bodies) {
        if (body->IsCurrent()) body->ShowAt(Clock::StepFraction());
    }
}

void Simulation::State::ForgetDeparted() {
    std::erase_if(bodies, [](const auto& body) { return !body->IsCurrent(); });
    std::erase_if(colliders, [this](const auto& collider) {
        if (collider->IsCurrent()) return false;
        // Both worlds keep plain pointers to the collider, so they must let go before the list
        // does.
        solids.RemoveScenery(*collider);
        triggerSearch.Remove(*collider);
        return true;
    });
}

void Simulation::State::FollowNodes() {
    for (const auto& body : bodies) body->BeginStep();
    for (const auto& collider : colliders) {
        const bool changed = collider->FollowNode();
        DynamicBody* body = DynamicBodyOf(*collider);
        // Done in every step, even for an unchanged collider, and only after all bodies have begun
        // theirs.
        if (body) body->Carry(collider);
        if (!changed) continue;

        triggerSearch.Update(*collider);
        if (collider->IsSolid() && !body) {
            solids.PlaceScenery(*collider);
        } else {
            // Reached by triggers and carried colliders too, so that one which used to be scenery
            // stops blocking.
            solids.RemoveScenery(*collider);
        }
    }
}

// The step is cut into slices short enough for the fastest body.
void Simulation::State::MoveBodies() {
    for (const auto& body : bodies) body->Accelerate();
    for (float left = Clock::physicsStep; left > 0;) {
        float slice = left;
        // Asked anew for each slice, as speeds change on the way. The answer must be above zero,
        // or `left` would never shrink.
        for (const auto& body : bodies) slice = std::min(slice, body->LongestSlice());
        // With 0.02 left and a longest slice of 0.015, this makes two slices of 0.01. The last
        // slice equals `left`, so the loop ends at exactly zero.
        slice = left / std::ceil(left / slice);  // even shares, so that no sliver remains
        solids.Advance(slice);
        for (const auto& body : bodies) body->EndSlice();
        // `left` is not yet reduced, so contacts carry the moment their slice began: 0 and 0.5 for
        // two equal slices.
        solids.NoteContacts(contacts, 1 - left / Clock::physicsStep);
        left -= slice;
    }
    for (const auto& body : bodies) {
        if (!body->EndStep()) continue;
        // The boxes from FollowNodes predate the move, and the trigger search needs the ways just
        // travelled.
        for (const auto& collider : body->Carried()) triggerSearch.Update(*collider);
    }
}

DynamicBody* Simulation::State::DynamicBodyOf(const PlacedCollider& collider) {
    if (!collider.IsCarried()) return nullptr;
    const auto found =
        std::ranges::find_if(bodies, [&](const auto& body) { return body->Is(collider.GetBody()); });
    // Null also when the body is not in the list; FollowNodes then treats a solid collider as
    // scenery.
    return found == bodies.end() ? nullptr : found->get();
}

}  // namespace engine
