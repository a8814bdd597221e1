#pragma once

#include "engine/scene/node.h"

// The detectors through which a checkpoint feels the craft.
namespace game {

class ColliderCollect;
class RotateCheckPoint;

enum class ColliderType { Crash = 0, Enter = 1, Exit = 2, Trigger = 3 };

// A part's name says how it detects: by a trigger collider of its own, or by CylinderCollider's test.
bool IsBuildInPart(const engine::Node& part);
bool IsCylinderPart(const engine::Node& part);

// What both kinds of part share: a role, and the collector that they report to.
class ContactPart : public engine::Component {
public:
    void Init(engine::Node& roleTr, ColliderCollect& mgr, ColliderType type);
    void OnTouchPlayer() const;

protected:
    // Where the craft touches the part, in the world.
    virtual engine::Vec3 TouchPoint() const { return GetNode().Position(); }

    engine::Ref<engine::Node> playerTr;

private:
    engine::Ref<ColliderCollect> myMgr;
    ColliderType myType = ColliderType::Crash;
};

// Reports each time the craft enters the trigger collider on its node.
class ContactColliderItem : public ContactPart {
public:
    void OnTriggerStart(engine::Collider& other) override;
};

// A hollow cylinder about the node's z axis, a form that no collider has. It looks for the craft in every
// physics step and reports each new contact.
class CylinderCollider : public ContactPart {
public:
    // `attr` is the outer radius, the inner radius and the height, in world units.
    void Init(const engine::Vec3& attr, float roleR, engine::Node& roleTr, ColliderCollect& mgr,
              ColliderType type);
    bool IsCollided(const engine::Node& moveTr, float radius) const;

    void OnPhysicsStep() override;
    void OnHidden() override { isCollided = false; }

protected:
    engine::Vec3 TouchPoint() const override;

private:
    float maxRadius = 0;
    float minRadius = 0;
    float height = 0;
    float roleRadius = 0;
    bool isCollided = false;  // in the last step
};

// Tells a pylon when the craft enters and leaves its zone.
class ContactTrigger : public engine::Component {
public:
    void Init(RotateCheckPoint& rootLogic);
    void StartDetect() { canTrigger = true; }
    void StopDetect() { canTrigger = false; }

    void OnTriggerStart(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    engine::Ref<RotateCheckPoint> myRootLogic;
    bool canTrigger = false;
};

}  // namespace game
