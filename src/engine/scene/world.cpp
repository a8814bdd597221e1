/*
 * Drives one frame as a fixed series of phases over systems, components and routines, and keeps
 * the lists those phases walk. Callbacks may add to these lists meanwhile, so the loops over them
 * go by index, and stopped components leave gaps. DestroyDoomed carries out requested destruction
 * at two points in the frame; FreeDestroyed then closes the gaps and releases what is left at the
 * end.
 */
#include "engine/scene/world.h"

#include "engine/input/input.h"
#include "engine/platform/main_thread.h"
#include "engine/scene/clock.h"
#include "engine/scene/routine_runner.h"

namespace engine {

World* World::current = nullptr;

World::World() : top(new Node) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    top->shown = true;
}

World::~World() {
    while (top->ChildCount() > 0) top->children.back()->DestroyNow();
    // FreeDestroyed asks for the RoutineRunner through Current, so it must run while the systems
    // and `current` are still in place.
    FreeDestroyed();
    // The last made goes first, and out of the list first: its destructor may still ask for the others.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back().system);
        systems.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw MissingObject("there is no world");
    return *current;
}

void World::RunFrame() {
    RoutineRunner& routines = Get<RoutineRunner>();
    Clock::BeginFrame();
    InputFeed::BeginFrame();
    MainThread::RunPosted();
    RunSystems(&System::BeginFrame);
    RunSystems(&System::DeliverInput);

    while (Clock::NextPhysicsStep()) {
        RunComponents(&Component::OnPhysicsStep);
        RunSystems(&System::StepPhysics);
    }
    RunSystems(&System::AfterPhysics);

    // RunComponents passes over whatever has not started, so starts come first or a new component
    // would miss this OnFrame.
    RunStarts();
    RunComponents(&Component::OnFrame);
    routines.ResumeAfterUpdates();
    RunSystems(&System::Animate);

    // What was made or destroyed so far must look that way in this very picture.
    RunStarts();
    RunComponents(&Component::OnLateFrame);
    DestroyDoomed();
    RunSystems(&System::LayOut);
    RunSystems(&System::Draw);

    routines.ResumeAtEndOfFrame();
    RunSystems(&System::EndFrame);
    DestroyDoomed();
    FreeDestroyed();
    Log::WriteEndedRepeats();
}

void World::Quit() {
    if (std::exchange(hasQuit, true)) return;
    for (Component* component : top->SubtreeComponents()) {
        if (component->added) Guard([&] { component->OnQuit(); });
    }
}

int World::NodeCount() const {
    int count = -1;  // the hidden top does not count
    top->ForSubtree([&count](Node&) { ++count; });
    return count;
}

System* World::FindSystem(std::type_index type) const {
    const auto found = std::ranges::find(systems, type, &OwnedSystem::type);
    return found == systems.end() ? nullptr : found->system.get();
}

System& World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    systems.push_back({type, std::move(system)});
    return *systems.back().system;
}

void World::RunSystems(void (System::*phase)()) {
    // A phase may add a system through Get. Indexing survives the vector's growth, and since the
    // size is read again the newcomer takes part in this same phase.
    for (std::size_t i = 0; i < systems.size(); ++i) Guard([&] { (*systems[i].system.*phase)(); });
}

void World::NoteRunning(Component& component) {
    if (component.running) {
        component.runningSlot = running.size();
        running.push_back(&component);
        if (!component.started) unstarted.emplace_back(component);
    } else {
        // Erasing here would shift the later slots while RunComponents may be walking them.
        running[component.runningSlot] = nullptr;
        runningHasGaps = true;
    }
}

void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // `started` is set last, so a component that is not running stays unstarted and is listed
        // again when it next runs; one listed twice still gets a single OnStart.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Guard([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::RunComponents(void (Component::*callback)()) {
    // The count is fixed up front: components that begin to run during the callbacks wait for the
    // next call.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i];
        if (component && component->started) Guard([&] { (component->*callback)(); });
    }
}

void World::DestroyDoomed() {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) component->DestroyNow();
    }
    for (std::size_t i = 0; i < doomedNodes.size(); ++i) {
        Node* node = doomedNodes[i].node.Get();
        // A node doomed for game time 5 stays listed at 4.9 and goes at the first call from 5 on.
        if (node && doomedNodes[i].gameTime <= Clock::GameTime()) node->DestroyNow();
    }
    std::erase_if(doomedNodes, [](const DoomedNode& doomed) { return !doomed.node; });
}

void World::FreeDestroyed() {
    Get<RoutineRunner>().FreeEnded();
    if (std::exchange(runningHasGaps, false)) {
        std::erase(running, nullptr);
        // With A, null, B the erase moves B from slot 2 to 1, and its runningSlot must follow or
        // stopping B would clear the wrong entry.
        for (std::size_t i = 0; i < running.size(); ++i) running[i]->runningSlot = i;
    }
    for (const Ref<Node>& node : std::exchange(nodesWithDeadComponents, {})) {
        if (node)
            std::erase_if(node->components, [](const auto& component) { return !component->IsAlive(); });
    }
    buriedNodes.clear();
}

}  // namespace engine
