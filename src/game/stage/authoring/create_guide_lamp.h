#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "game/data/play/play_mode.h"

namespace game {

enum class LampType { BALL = 0, PLANE = 1 };

// Remembers which template a piece of a guide path was made from, so that the path can be saved.
class PlacedModel : public engine::Component {
public:
    explicit PlacedModel(std::string path) : path(std::move(path)) {}

    const std::string path;
};

// A stage author's tool, which the game never runs. The children of its node are the points of a closed loop,
// along which it builds the guide path of a ground race under a new top node named `stageId`: a row of balls
// on either side, or a line of lamp arrows.
//
//     <CreateGuideLamp stageId="22001" lampType="BALL|PLANE" externDis="2" ballDis="3" lampDis="1"
//                      redBall="path" yellowBall="path" lampGo="path" playMode="3"/>
class CreateGuideLamp : public engine::Component {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using Vec3 = engine::Vec3;
    using DrawLine = std::function<void(const Vec3& from, const Vec3& to, engine::Color color)>;

    static constexpr auto tracePath = "Prefabs/SimRoles/GuideProp/LampArrow";

    void RefreshPath() { path = GetNode().Children(); }

    // Each answers the node that it has built, or nothing when the loop has too few points.
    NodeRef CreateBalls();
    NodeRef CreateLampArrows();

    // Leaves the pieces of the kind of path that `lampType` names as pictures only.
    void DeleteAllBallsColliders() const;

    // Shows the loop in an editor's view of the scene.
    void DrawOverlay(const DrawLine& draw);

    void Load(const engine::Properties& properties) override;
    void OnStart() override;

    std::string stageId;
    PlayMode playMode = PlayMode::None;
    LampType lampType = LampType::BALL;
    std::string redBall = "Prefabs/SimRoles/GuideProp/RedBall";
    std::string yellowBall = "Prefabs/SimRoles/GuideProp/YellowBall";
    std::string lampGo;   // the model at `tracePath` when empty
    float externDis = 2;  // from the loop to each row of balls
    float ballDis = 3;    // from ball to ball
    float lampDis = 1;    // the stretch of the loop that one arrow takes

    // Kept with the tool; neither builder uses them.
    std::vector<Vec3> leftPath;
    std::vector<Vec3> rightPath;
    Vec3 mouldScale{1, 0.3f, 0.4f};
    float mouldLength = 4;

private:
    std::vector<Vec3> Points() const;
    NodeRef CreateBallRow(const NodeRef& root, const char* name, float leftward) const;
    void CreateBallForOneLine(const Vec3& pos1, const Vec3& pos2, const NodeRef& root) const;
    void CreateOneBall(const Vec3& pos, int idx, const NodeRef& root) const;
    void CreateNewTrace(const Vec3& startPos, const Vec3& endPos, const NodeRef& root,
                        const std::string& name);

    std::vector<NodeRef> path;
    NodeRef leftRootTr;
    NodeRef rightRootTr;
    std::vector<NodeRef> allSimTraces;
};

}  // namespace game
