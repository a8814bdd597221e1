#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& position) {
    if (std::exchange(localPosition, position) != localPosition) MarkPoseStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != localScale) MarkPoseStale();
}

void Node::ResetLocalPose() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vec3(1));
}

// The way through the parent's pose rounds, so an unchanged pose is left alone: nothing must think it moved.
void Node::SetPosition(const Vec3& position) {
    if (position != Position()) SetLocalPosition(parent->ToLocal(position));
}

void Node::SetRotation(const Quat& rotation) {
    if (rotation != Rotation()) SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

// Undoes one pose after the other: unlike the matrix's inverse, this stays finite when a scale is zero.
Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    if (!parent) return worldPoint;
    const Vec3 unturned = glm::conjugate(localRotation) * (parent->ToLocal(worldPoint) - localPosition);
    return glm::mix(unturned / localScale, Vec3(0), glm::equal(localScale, Vec3(0)));
}

void Node::ComputeWorldPose() const {
    poseIsStale = false;
    if (!parent) return;

    Mat4 local = glm::mat4_cast(localRotation);
    for (int i = 0; i < 3; ++i) local[i] *= localScale[i];
    local[3] = Vec4(localPosition, 1);

    const WorldPose& outer = parent->Pose();
    worldPose = {outer.matrix * local, outer.rotation * localRotation, outer.scale * localScale,
                 worldPose.version + 1};
}

// The descendants of a stale node are stale already.
void Node::MarkPoseStale() {
    if (std::exchange(poseIsStale, true)) return;
    for (const auto& child : children) child->MarkPoseStale();
}

}  // namespace engine
