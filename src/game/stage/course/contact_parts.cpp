/*
 * Turns contact between the craft and a checkpoint's parts into calls on the collector or the
 * pylon. Both kinds of part end in OnTouchPlayer, which picks the call by the part's role; one
 * kind is woken by trigger events, the other tests distances in each physics step. The pylon's
 * zone detector bypasses the collector and can be switched on and off.
 */
#include "game/stage/course/contact_parts.h"

#include "engine/physics/collider.h"
#include "game/core/constants/tag_consts.h"
#include "game/stage/course/collider_collect.h"
#include "game/stage/course/rotate_check_point.h"

namespace game {

using engine::Collider;
using engine::Node;
using engine::Vec3;

namespace {

bool IsCraft(const Collider& collider) {
    return collider.GetNode().Tag() == TagConsts::playerTag;
}

}  // namespace

bool IsBuildInPart(const Node& part) {
    return part.Name().find("BuildIn") != std::string::npos;
}

bool IsCylinderPart(const Node& part) {
    return part.Name().find("Cylinder") != std::string::npos;
}

void ContactPart::Init(Node& roleTr, ColliderCollect& mgr, ColliderType type) {
    playerTr = roleTr;
    myMgr = mgr;
    myType = type;
}

void ContactPart::OnTouchPlayer() const {
    switch (myType) {
        case ColliderType::Crash:
            return myMgr->OnCrash(TouchPoint());
        case ColliderType::Enter:
            return myMgr->OnEnter();
        // Exit lands here, and so would Trigger, which has no case of its own.
        default:
            return myMgr->OnExit();
    }
}

void ContactColliderItem::OnTriggerStart(Collider& other) {
    if (IsCraft(other)) OnTouchPlayer();
}

void CylinderCollider::Init(const Vec3& attr, float roleR, Node& roleTr, ColliderCollect& mgr,
                            ColliderType type) {
    ContactPart::Init(roleTr, mgr, type);
    maxRadius = attr.x;
    minRadius = attr.y;
    height = attr.z;
    roleRadius = roleR;
    // Starting from false means that a craft already touching the part is reported in the next
    // step.
    isCollided = false;
}

bool CylinderCollider::IsCollided(const Node& moveTr, float radius) const {
    const Node& part = GetNode();
    const Vec3 offset = moveTr.Position() - part.Position();
    const float axial = std::abs(glm::dot(offset, part.Forward()));
    // The craft counts as a ball, so its radius widens the part at both ends: height 10 and radius
    // 1 reach 6 from the centre.
    const float reach = height / 2 + radius;
    const auto isInWall = [&](float distance) {
        // With radii 4 and 6 and a craft of radius 1, distances from 3 to 7 touch. A craft wider
        // than the hole makes the lower bound negative, and then even the axis counts as a touch.
        return distance >= minRadius - radius && distance <= maxRadius + radius;
    };

    // A long one is a pair of walls to the left and right of its axis, open above and below.
    if (maxRadius < height / 2) return axial <= reach && isInWall(std::abs(glm::dot(offset, part.Right())));
    return axial < reach && isInWall(glm::length(offset));
}

// The middle of the wall on the craft's side of the axis, and no further along the axis than the wall
// reaches.
Vec3 CylinderCollider::TouchPoint() const {
    const Node& part = GetNode();
    const Vec3 offset = playerTr->Position() - part.Position();
    const float along = glm::dot(offset, part.Forward());
    const Vec3 across = maxRadius < height / 2 ? glm::dot(offset, part.Right()) * part.Right()
                                               : offset - along * part.Forward();
    const float distance = glm::length(across);
    const Vec3 axial = glm::clamp(along, -height / 2, height / 2) * part.Forward();
    // On the axis there is no side to choose, and the division below would be by zero.
    if (distance == 0) return part.Position() + axial;
    // Rescales the sideways offset to the middle of the wall: with radii 4 and 6 and a craft 2
    // from the axis, the factor is 2.5 and the point lies 5 out.
    return part.Position() + axial + across * ((minRadius + maxRadius) / 2 / distance);
}

void CylinderCollider::OnPhysicsStep() {
    if (!playerTr) return;
    // The new state is stored while the old one is kept for comparison, so staying in contact
    // reports once and the craft must leave before it can report again.
    const bool wasCollided = std::exchange(isCollided, IsCollided(*playerTr, roleRadius));
    if (isCollided && !wasCollided) OnTouchPlayer();
}

void ContactTrigger::Init(RotateCheckPoint& rootLogic) {
    myRootLogic = rootLogic;
    // The zone stays deaf until StartDetect is called.
    canTrigger = false;
}

void ContactTrigger::OnTriggerStart(Collider& other) {
    if (canTrigger && IsCraft(other)) myRootLogic->OnEnterTrigger();
}

void ContactTrigger::OnTriggerEnd(Collider& other) {
    if (canTrigger && IsCraft(other)) myRootLogic->OnExitTrigger();
}

}  // namespace game
