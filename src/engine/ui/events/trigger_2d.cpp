/*
 * Shown triggers share one list. On a physics step a trigger that has listeners tests itself
 * against the others in it and compares the result with what it touched at its last such step.
 */
#include "engine/ui/events/trigger_2d.h"

#include <algorithm>

#include "engine/ui/canvas/placement.h"

namespace engine {
namespace {

const ComponentType<Trigger2D> trigger2DType("Trigger2D");

using Triggers = std::vector<Ref<Trigger2D>>;

Triggers& RunningTriggers() {
    static Triggers triggers;
    return triggers;
}

// Two rectangles are apart exactly when a side of one of them separates them.
bool NoSideSeparates(const Node& node, const Node& other) {
    const Placement toWorld = Placement::Flatten(node.WorldMatrix());
    if (toWorld.IsFlat()) return false;
    // In this node's plane its own rectangle is upright, so the other's upright bounds are enough
    // to test this one's sides.
    const Placement fromOther = Placement::Flatten(other.WorldMatrix()).Then(toWorld.Inverse());
    return fromOther.Apply(Rect::AreaOf(&other)).Overlaps(Rect::AreaOf(&node));
}

void RaiseForEachNotIn(const Event<Trigger2D&>& event, const Triggers& triggers, const Triggers& excluded) {
    for (const Ref<Trigger2D>& trigger : triggers) {
        if (trigger && std::ranges::find(excluded, trigger) == excluded.end()) event.Raise(*trigger);
    }
}

}  // namespace

bool Trigger2D::Overlaps(const Trigger2D& other) const {
    // Take a diamond with corners 10 from the centre and an upright square from (8, 8) to (10,
    // 10): the diamond's bounds overlap the square, and only its slanted side shows them apart.
    return NoSideSeparates(GetNode(), other.GetNode()) && NoSideSeparates(other.GetNode(), GetNode());
}

void Trigger2D::OnShown() {
    RunningTriggers().emplace_back(this);
}

void Trigger2D::OnHidden() {
    std::erase_if(RunningTriggers(), [&](const auto& trigger) { return !trigger || trigger.Get() == this; });
    // Forgotten so that overlaps count as new when it is shown again.
    touching.clear();
}

void Trigger2D::OnPhysicsStep() {
    if (entered.IsEmpty() && left.IsEmpty()) return;
    Triggers now;
    for (const Ref<Trigger2D>& other : RunningTriggers()) {
        if (other && other.Get() != this && Overlaps(*other)) now.push_back(other);
    }
    const Triggers before = std::move(touching);
    touching = now;
    RaiseForEachNotIn(left, before, now);
    RaiseForEachNotIn(entered, now, before);
}

}  // namespace engine
