#include "game/stage/authoring/create_guide_lamp.h"

#include "engine/assets/properties.h"
#include "engine/assets/template.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "game/core/app/asset_manager.h"
#include "game/core/decor/editor_components.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

const engine::ComponentType<CreateGuideLamp> createGuideLampType("CreateGuideLamp");

constexpr engine::Color overlayColor{1, 0, 0, 1};

// Calls `visit(start, end)` for each side of a closed loop, the closing one last.
template <class Visit>
void ForEachSide(const std::vector<Vec3>& loop, Visit visit) {
    for (std::size_t i = 0; i < loop.size(); ++i) visit(loop[i], loop[(i + 1) % loop.size()]);
}

// Rounds off a row that was offset side by side, and so has two points for each corner.
std::vector<Vec3> FixBallPath(const std::vector<Vec3>& row) {
    std::vector<Vec3> smooth{(row.front() + row.back()) / 2.0f};
    for (std::size_t i = 1; i + 1 < row.size(); ++i) smooth.push_back((row[i] + row[i + 1]) / 2.0f);
    return smooth;
}

// The piece keeps its model's own scale.
Ref<Node> Place(const std::string& modelPath, const Ref<Node>& root, const std::string& name,
                const Vec3& pos) {
    const auto mould = AssetManager::GetAssetSync<engine::Template>(modelPath);
    Ref<Node> piece = SceneHelper::InstantiateToParent(mould, root, name);
    if (!piece) return {};
    piece->SetPosition(pos);
    piece->SetLocalScale(mould->Root().LocalScale());
    piece->Add<PlacedModel>(modelPath);
    return piece;
}

void DeleteCollider(const Ref<Node>& rootTr) {
    if (!rootTr) return Logger::LogError("DeleteCollider rootTr is null or empty!!");
    for (const Ref<Node>& piece : rootTr->Children()) {
        if (const auto collider = piece->Get<engine::BoxCollider>()) collider->DestroyNow();
        if (const auto body = piece->Get<engine::Body>()) body->DestroyNow();
    }
}

}  // namespace

void CreateGuideLamp::Load(const engine::Properties& properties) {
    stageId = properties.Require<std::string>("stageId");
    playMode = static_cast<PlayMode>(properties.Get("playMode", static_cast<int>(playMode)));
    properties.ReadChoice("lampType", lampType, {{"BALL", LampType::BALL}, {"PLANE", LampType::PLANE}});
    properties.Read("redBall", redBall);
    properties.Read("yellowBall", yellowBall);
    properties.Read("lampGo", lampGo);
    properties.Read("externDis", externDis);
    properties.Read("ballDis", ballDis);
    properties.Read("lampDis", lampDis);
    if (ballDis <= 0 || lampDis <= 0) properties.Fail("ballDis and lampDis must be greater than 0");
}

void CreateGuideLamp::OnStart() {
    const NodeRef built = Node::FindShown(stageId);
    if (!built) return;
    leftRootTr = built->Find("LeftRoot");
    rightRootTr = built->Find("RightRoot");
}

std::vector<Vec3> CreateGuideLamp::Points() const {
    std::vector<Vec3> points;
    points.reserve(path.size());
    for (const NodeRef& point : path) points.push_back(point->Position());
    return points;
}

void CreateGuideLamp::DrawOverlay(const DrawLine& draw) {
    RefreshPath();
    ForEachSide(Points(), [&](const Vec3& start, const Vec3& end) { draw(start, end, overlayColor); });
}

Ref<Node> CreateGuideLamp::CreateBalls() {
    if (path.empty()) return {};
    NodeRef root = SceneHelper::InstantiateEmptyToRoot(stageId);
    leftRootTr = CreateBallRow(root, "LeftRoot", externDis);
    rightRootTr = CreateBallRow(root, "RightRoot", -externDis);
    return root;
}

Ref<Node> CreateGuideLamp::CreateBallRow(const NodeRef& root, const char* name, float leftward) const {
    std::vector<Vec3> row;
    ForEachSide(Points(), [&](const Vec3& start, const Vec3& end) {
        const Vec3 offset = engine::Normalized(glm::cross(end - start, engine::axis::up)) * leftward;
        row.insert(row.end(), {start + offset, end + offset});
    });
    NodeRef rowTr = SceneHelper::InstantiateEmptyToParent(root, name);
    ForEachSide(FixBallPath(row),
                [&](const Vec3& start, const Vec3& end) { CreateBallForOneLine(start, end, rowTr); });
    return rowTr;
}

void CreateGuideLamp::CreateBallForOneLine(const Vec3& pos1, const Vec3& pos2, const NodeRef& root) const {
    const Vec3 step = engine::Normalized(pos2 - pos1) * ballDis;
    const int lastBall = std::max(1, static_cast<int>(glm::distance(pos1, pos2) / ballDis));
    for (int idx = 0; idx <= lastBall; ++idx) CreateOneBall(pos1 + step * static_cast<float>(idx), idx, root);
}

void CreateGuideLamp::CreateOneBall(const Vec3& pos, int idx, const NodeRef& root) const {
    const NodeRef ball = Place(idx % 2 == 1 ? yellowBall : redBall, root, fmt::format("Ball_{}", idx), pos);
    if (ball) ball->Add<Gizmo>();
}

Ref<Node> CreateGuideLamp::CreateLampArrows() {
    if (path.size() < 2) {
        Logger::LogError("CreateLampArrows path is not null or not enough!");
        return {};
    }
    NodeRef root = SceneHelper::InstantiateEmptyToRoot(stageId);
    int side = 0;
    ForEachSide(Points(), [&](const Vec3& start, const Vec3& end) {
        const Vec3 step = engine::Normalized(end - start) * lampDis;
        const int count = static_cast<int>(glm::distance(start, end) / lampDis);
        for (int piece = 0; piece < count; ++piece) {
            const Vec3 from = start + step * static_cast<float>(piece);
            CreateNewTrace(from, from + step, root, fmt::format("Lamp_{}_{}", side, piece));
        }
        ++side;
    });
    return root;
}

void CreateGuideLamp::CreateNewTrace(const Vec3& startPos, const Vec3& endPos, const NodeRef& root,
                                     const std::string& name) {
    const NodeRef piece = Place(lampGo.empty() ? tracePath : lampGo, root, name, (startPos + endPos) / 2.0f);
    if (!piece) return;
    piece->LookAt(endPos);
    allSimTraces.push_back(piece);
}

void CreateGuideLamp::DeleteAllBallsColliders() const {
    if (lampType == LampType::PLANE) return DeleteCollider(Node::FindShown(stageId));
    DeleteCollider(leftRootTr);
    DeleteCollider(rightRootTr);
}

}  // namespace game
