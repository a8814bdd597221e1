/*
 * Builds tweens that move, scale or turn a node by pairing one of its getters with the matching
 * setter. Whole and OneAxis pass the pair to Tween::To with a fixed end, while Turn goes through
 * Tween::Start and works in angles to add. The public functions only choose the pair, the axis and
 * the kind of turn.
 */
#include "engine/tween/node_tweens.h"

namespace engine::tween {
namespace {

// The lambdas here may hold the node by reference: a tween never runs once its owner is gone.

using Setter = void (Node::*)(const Vec3&);

template <class Getter>
Tween Whole(Node& node, Getter get, Setter set, const Vec3& end, float seconds) {
    return Tween::To(
        node, [&node, get] { return (node.*get)(); }, [&node, set](const Vec3& v) { (node.*set)(v); }, end,
        seconds);
}

template <class Getter>
Tween OneAxis(Node& node, Getter get, Setter set, int axisIndex, float end, float seconds) {
    const auto setAxis = [&node, get, set, axisIndex](float value) {
        // The whole vector is read again at each step and only this axis is changed, so MoveLocalX
        // and MoveLocalY can run on one node together.
        Vec3 vector = (node.*get)();
        vector[axisIndex] = value;
        (node.*set)(vector);
    };
    return Tween::To(
        node, [&node, get, axisIndex] { return (node.*get)()[axisIndex]; }, setAxis, end, seconds);
}

// `turnFrom` gives the angles to turn by, once the angles at the beginning are known.
template <class TurnFrom>
Tween Turn(Node& node, Vec3 (Node::*get)() const, Setter set, TurnFrom turnFrom, float seconds) {
    return Tween::Start(node, seconds, [&node, get, set, turnFrom]() -> Tween::Apply {
        // Read when the tween first shows, not when it is made, so a delayed or appended turn
        // starts from the angles the node has by then.
        const Vec3 start = (node.*get)();
        // Adding a share of the turn keeps its direction and size: a turn of 720 has added 180
        // after a quarter of the progress.
        return [&node, set, start, turn = turnFrom(start)](float t) { (node.*set)(start + turn * t); };
    });
}

auto ShortestWayTo(const Vec3& end) {
    // From 350 to 10 the shorter way is 20, so the angle runs up to 370 and does not swing back
    // through 180.
    return [end](const Vec3& from) {
        return Vec3(ShortestTurn(from.x, end.x), ShortestTurn(from.y, end.y), ShortestTurn(from.z, end.z));
    };
}

}  // namespace

Tween Move(Node& node, const Vec3& position, float seconds) {
    return Whole(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveY(Node& node, float y, float seconds) {
    return OneAxis(node, &Node::Position, &Node::SetPosition, 1, y, seconds);
}

Tween MoveLocal(Node& node, const Vec3& position, float seconds) {
    return Whole(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween MoveLocalX(Node& node, float x, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween MoveLocalY(Node& node, float y, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Scale(Node& node, const Vec3& scale, float seconds) {
    return Whole(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween ScaleY(Node& node, float y, float seconds) {
    return OneAxis(node, &Node::LocalScale, &Node::SetLocalScale, 1, y, seconds);
}

Tween Rotate(Node& node, const Vec3& degrees, float seconds) {
    return Turn(node, &Node::Euler, &Node::SetEuler, ShortestWayTo(degrees), seconds);
}

Tween RotateLocal(Node& node, const Vec3& degrees, float seconds) {
    return Turn(node, &Node::LocalEuler, &Node::SetLocalEuler, ShortestWayTo(degrees), seconds);
}

Tween TurnLocalBy(Node& node, const Vec3& degrees, float seconds) {
    return Turn(
        node, &Node::LocalEuler, &Node::SetLocalEuler, [degrees](const Vec3&) { return degrees; }, seconds);
}

}  // namespace engine::tween
