#pragma once

#include "engine/physics/bullet/solid_world.h"

namespace engine {

// The simulation's side of a Body that is not kinematic. It keeps the poses of the last two steps, and shares
// the node with the game: whatever the game has changed since the node was last put somewhere is taken over.
//
// A step is BeginStep, Carry for each collider, Accelerate, slices of the SolidWorld, and EndStep.
class DynamicBody {
public:
    DynamicBody(Body& body, SolidWorld& solids);
    ~DynamicBody();

    bool IsCurrent() const;
    bool Is(const Ref<Body>& other) const { return body == other; }

    // Puts the node `fraction` of the way from the step before the last to the last.
    void ShowAt(float fraction);

    void BeginStep();
    void Carry(const std::shared_ptr<PlacedCollider>& collider) { carried.push_back(collider); }
    void Accelerate();
    // The seconds it can move before its contacts must be looked at again.
    float LongestSlice() const;
    void EndSlice();
    // Says whether it has moved.
    bool EndStep();

    const std::vector<std::shared_ptr<PlacedCollider>>& Carried() const { return carried; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    // A solid collider as it is built into the body's shape.
    struct Piece {
        std::shared_ptr<PlacedCollider> collider;
        ShapePtr shape;
        btTransform offset;
        LayerFilter filter;
    };

    enum class Turn { AtOnce, OverTheStep };

    void TakeOverNodePose(Turn turn);
    void PutNodeAt(const Pose& pose);
    Piece PieceFor(const std::shared_ptr<PlacedCollider>& collider) const;
    bool IsShapeOutdated() const;
    void RebuildShape();
    void ApplyMass();
    btVector3 Core() const;

    Ref<Body> body;
    unsigned membership;
    SolidWorld& solids;

    Pose previous;
    Pose current;
    Pose shown;  // where the node was last put

    std::vector<std::shared_ptr<PlacedCollider>> carried;
    std::vector<Piece> pieces;
    float thickness = 0;  // of the thinnest way through all pieces
    float reach = 0;      // from its origin to its furthest corner
    btVector3 coreBeforeSlice{0, 0, 0};
    std::unique_ptr<btCompoundShape> shape;
    btRigidBody rigid{1, nullptr, nullptr};
};

}  // namespace engine
