/*
 * Moves a component through its life by comparing what it has been told with what is now true;
 * enabling and destroying both go through CatchUp.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_runner.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (node) CatchUp();
}

void Component::StartRoutine(Routine routine) {
    if (dying || !node->IsShown()) return;
    hasRoutines = true;
    World::Get<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) World::Get<RoutineRunner>().Stop(*this);
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    // Set before CatchUp, so that it stops the routines and hides the component, and a nested call
    // returns here.
    if (std::exchange(dying, true)) return;
    CatchUp();
    SayDestroyed();
    EndLife();
    World::Current().nodesWithDeadComponents.emplace_back(node);
}

void Component::CatchUp() {
    const auto isPresent = [this] { return !dying && node->IsShown(); };
    if (!isPresent()) StopRoutines();
    if (isPresent() && !std::exchange(added, true)) Guard([this] { OnAdded(); });

    // Presence is tested afresh since OnAdded may have hidden or destroyed the component. Running
    // flips before the callback, so a nested CatchUp does not repeat it.
    if (running == (enabled && isPresent())) return;
    running = !running;
    World::Current().NoteRunning(*this);
    Guard([this] { running ? OnShown() : OnHidden(); });
}

void Component::SayDestroyed() {
    if (std::exchange(added, false)) Guard([this] { OnDestroyed(); });
}

}  // namespace engine
