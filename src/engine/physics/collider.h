#pragma once

#include "engine/physics/bullet/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

// Gives a node a form that can be touched. It follows the node's pose and scale, belongs to the nearest Body
// at or above the node, and counts while it is enabled and shown. Every collider takes trigger="true" and
// center.
//
// Two solid colliders make a contact when one belongs to a body that is not kinematic. A trigger stops
// nothing and only reports what overlaps it, provided that one of the two belongs to a body of either kind.
// Both sides hear of it, on the collider's node and on its body's. A collider that is switched off or
// destroyed reports no end.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    // In the node's own axes and scale.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);

    // Empty for scenery.
    Ref<Body> AttachedBody() const;

    // Tells the simulation that its form or its body is no longer what it was.
    void MarkChanged() { ++revision; }

    void Load(const Properties& properties) override;
    void OnShown() override;
    void OnHidden() override { ++membership; }

private:
    friend class PlacedCollider;

    // `mustBeSolid`: it is part of a moving body, which a hollow surface cannot be. Null when it has no form.
    virtual ShapePtr MakeShape(const Vec3& scale, bool mustBeSolid) const = 0;

    Vec3 center{};
    bool trigger = false;
    unsigned revision = 0;
    unsigned membership =
        0;  // counts the times it was switched off, which ends what the simulation keeps of it
};

// <BoxCollider size="x,y,z"/>
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1)) : size(size) {}

    const Vec3& Size() const { return size; }
    void Load(const Properties& properties) override;

private:
    ShapePtr MakeShape(const Vec3& scale, bool mustBeSolid) const override;

    Vec3 size;
};

// <SphereCollider radius="0.5"/>. On a stretched node it takes the largest scale.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    float Radius() const { return radius; }
    void Load(const Properties& properties) override;

private:
    ShapePtr MakeShape(const Vec3& scale, bool mustBeSolid) const override;

    float radius;
};

// <CapsuleCollider radius="0.5" length="2" axis="y"/>. The length includes the two caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    float Length() const { return length; }
    void Load(const Properties& properties) override;

private:
    ShapePtr MakeShape(const Vec3& scale, bool mustBeSolid) const override;

    float radius = 0.5f;
    float length = 2;
    int lengthAxis = 1;
};

// What a component learns of a contact.
struct Contact {
    Collider& other;
    Vec3 point;   // in the world; at the end of a contact, where it was last seen
    Vec3 normal;  // away from the other collider
};

}  // namespace engine
