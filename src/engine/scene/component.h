#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Camera;
class Collider;
class Node;
class Properties;
struct Contact;

// A piece of behaviour or data on a node. It runs while it is enabled and its node is shown; the engine
// calls the `On...` functions, each inside the guard, and any of them may add or destroy anything.
class Component : public Object {
public:
    // Valid from OnAttached on, not in the constructor or in Load.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsRunning() const { return running; }

    // Does nothing while the node is hidden.
    void StartRoutine(Routine routine);
    void StopRoutines();

    void Destroy();  // at the end of this frame
    void DestroyNow();

    // Reads the component's element of a template. Instances are copies of the loaded component.
    virtual void Load(const Properties&) {}

    // Takes the value of a keyframe track such as "alpha" or "color", if it has such a property.
    virtual void SetAnimated(std::string_view /*property*/, const Vec4& /*value*/) {}

    // Once, as soon as it is on a node of the world and the rest of its template exists, shown or not.
    virtual void OnAttached() {}

    // Once, as soon as its node is shown: at once when added to a shown node, otherwise when that happens.
    virtual void OnAdded() {}

    // Each time it begins and ceases to run. Destroying a running component hides it first.
    virtual void OnShown() {}
    virtual void OnHidden() {}

    // Its node was moved under another parent.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    // Once, before its first frame or physics step.
    virtual void OnStart() {}

    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    virtual void OnContactStart(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerStart(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

    // A renderer on this node is in the camera's view and about to be drawn.
    virtual void OnWillDraw(Camera&) {}

    // Only for a component that got OnAdded. All that is destroyed with it can still be used here.
    virtual void OnDestroyed() {}
    virtual void OnQuit() {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}

private:
    friend class Node;
    friend class World;

    // Makes whichever of OnAdded, OnShown and OnHidden is owed. Safe to call again from inside them.
    void CatchUp();
    void SayDestroyed();

    Node* node = nullptr;
    std::size_t runningSlot = 0;
    bool enabled = true;
    bool added = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
};

}  // namespace engine
