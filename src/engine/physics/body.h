#pragma once

#include "engine/scene/component.h"

namespace engine {

// Makes a node a physical object, formed by the colliders on it and on its descendants and turning about the
// node's origin. Forces and contacts move it unless it is kinematic; either kind may be placed through its
// node.
//
//     <Body mass="1" drag="0" spinDrag="0.05" gravity="true" kinematic="false"/>
//
//     inertia="x,y,z"     about the node's axes; without it, that of a solid box around the colliders
//     maxSpin="7"         radians a second
//     friction, bounce    0..1, against everything it touches
//     canTurn="false"     contacts and torques leave its rotation alone
//     sweep="true"        for bullets: when it is moved through its node, triggers see the whole way and not
//     only
//                         where it ends. Switch its collider off while placing it.
//
// Inside a physics step the node stands where the simulation has it. For the rest of the frame it stands
// between the last two steps, so that it is drawn moving smoothly.
class Body : public Component {
public:
    const Vec3& Velocity() const { return velocity; }
    void SetVelocity(const Vec3& unitsPerSecond);
    // About the world's axes.
    const Vec3& AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    // Each acts for the length of the next step. A force is along the world's axes, a relative torque about
    // the node's own.
    void AddForce(const Vec3& push);
    void AddRelativeTorque(const Vec3& twist);

    float Mass() const { return mass; }
    void SetMass(float value);

    // The share of its speed that it loses in a second; it may well exceed 1.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }

    float MaxSpin() const { return maxSpin; }
    void SetMaxSpin(float radiansPerSecond) { maxSpin = radiansPerSecond; }

    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool value);

    // A kinematic body keeps its velocities for when it is let go again.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    bool IsSwept() const { return swept; }

    // A body at rest falls asleep, and reports no continued contacts until something moves it.
    bool IsAsleep() const { return asleep; }

    void Load(const Properties& properties) override;
    void OnShown() override { Rejoin(); }
    void OnHidden() override { Rejoin(); }

private:
    friend class DynamicBody;

    void Wake();
    void Rejoin();

    float mass = 1;
    Vec3 inertia{};
    float drag = 0;
    float spinDrag = 0.05f;
    float maxSpin = 7;
    float friction = 0.6f;
    float bounce = 0;
    bool usesGravity = true;
    bool kinematic = false;
    bool canTurn = true;
    bool swept = false;

    Vec3 velocity{};
    Vec3 angularVelocity{};
    Vec3 force{};
    Vec3 torque{};
    bool asleep = false;
    bool disturbed = false;  // since the last step

    unsigned membership =
        0;  // counts its comings and goings, which ends what the simulation keeps of the last
};

}  // namespace engine
