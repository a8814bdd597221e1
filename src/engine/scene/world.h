#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A service of which the world has one, such as physics or drawing. It is made when World::Get first asks
// for it, outlives every node, and takes its turn in a frame through these functions, in this order.
class System {
public:
    virtual ~System() = default;

    virtual void BeginFrame() {}    // after the host's input and messages
    virtual void DeliverInput() {}  // pointer events
    virtual void StepPhysics() {}   // once a step, after the components' OnPhysicsStep
    virtual void AfterPhysics() {}  // once a frame, before the starts and updates
    virtual void Animate() {}       // after the updates and routines
    virtual void LayOut() {}        // after the late updates
    virtual void Draw() {}
    virtual void EndFrame() {}
    virtual void SceneChanged() {}  // the old scene's nodes have gone, and the next one's are to come
};

// Owns all nodes and systems and runs the frame. There is one world at a time, on the main thread; the host
// or a test makes it and calls RunFrame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool Exists() { return current != nullptr; }
    static World& Current();

    template <class S>
    static S& Get() {
        World& world = Current();
        System* system = world.FindSystem(typeid(S));
        return static_cast<S&>(system ? *system : world.AddSystem(typeid(S), std::make_unique<S>()));
    }

    void RunFrame();

    // Tells the systems that one scene has gone and the next is about to be made.
    void AnnounceSceneChange() { RunSystems(&System::SceneChanged); }

    // Tells every component that the application is quitting, once.
    void Quit();

    // The nodes at the top of the scene.
    std::vector<Ref<Node>> TopNodes() const { return top->Children(); }
    int NodeCount() const;

private:
    friend class Component;
    friend class Node;
    friend class Template;

    struct DoomedNode {
        Ref<Node> node;
        float gameTime;
    };

    struct OwnedSystem {
        std::type_index type;
        std::unique_ptr<System> system;
    };

    System* FindSystem(std::type_index type) const;
    System& AddSystem(std::type_index type, std::unique_ptr<System> system);
    void RunSystems(void (System::*phase)());

    void NoteRunning(Component& component);
    void RunStarts();
    void RunComponents(void (Component::*callback)());

    void DestroyDoomed();
    void FreeDestroyed();

    static World* current;

    std::vector<OwnedSystem> systems;
    std::unique_ptr<Node> top;
    bool hasQuit = false;

    // In the order they began to run. One that stops leaves a null behind until the frame is over.
    std::vector<Component*> running;
    bool runningHasGaps = false;
    std::vector<Ref<Component>> unstarted;

    std::vector<DoomedNode> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Node>> buriedNodes;
    std::vector<Ref<Node>> nodesWithDeadComponents;
};

}  // namespace engine
