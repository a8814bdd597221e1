/*
 * Builds the guide rails of a course out of stretched copies of one model. Each pair of
 * neighbouring checkpoints makes a leg, which is split at the points listed for the later
 * checkpoint. Every point gets a direction across the flight line, and each stretch between two
 * points gets one rail at minus that direction and one at plus. The list, the offset and the scale
 * must be set before the first leg is laid, since the later steps read them from the members.
 */
#include "game/stage/course/lamp_manager.h"

#include "engine/assets/template.h"
#include "engine/render/models/mesh_renderer.h"
#include "game/core/app/asset_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/stage/course/check_point_base.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float mouldLength = 4;     // of the rail model, along z
constexpr float hairpinDegrees = 2;  // a sharper bend turns back on itself

Vec3 LevelDirection(const Vec3& from, const Vec3& to) {
    return engine::Normalized(Vec3(to.x - from.x, 0, to.z - from.z));
}

LampManager::TracePoint PointAt(const CheckPointBase& cp) {
    return {cp.GetNode().Position(), cp.GetNode().Right()};
}

}  // namespace

void LampManager::Init(const std::vector<Ref<CheckPointBase>>& checkList, bool bReal) {
    checkPointList = checkList;
    isReal = bReal;
    CreateTrace();
}

void LampManager::CreateTrace() {
    if (checkPointList.size() < 2) {
        return Logger::LogError("checkPointList should not be null and count should be more than 1!");
    }
    outLength = isReal ? 15 : 3;
    mouldScale = isReal ? Vec3(1, 3, 4) : Vec3(1, 0.3f, 0.4f);
    for (std::size_t i = 1; i < checkPointList.size(); ++i)
        CreateLeg(*checkPointList[i - 1], *checkPointList[i]);
}

void LampManager::CreateLeg(const CheckPointBase& from, const CheckPointBase& to) {
    // Without listed points the leg is a single straight pair, and the names need no suffix.
    if (to.Data().inputDot.empty()) return CreateRails(PointAt(from), PointAt(to), to.LampRoot(), "");

    std::vector<TracePoint> points{PointAt(from)};
    for (const std::string& dot : StringHelper::GetInfoListBySymbol(to.Data().inputDot, ';')) {
        points.push_back({.originPos = StringHelper::GetVector3FromStr(dot)});
    }
    points.push_back(PointAt(to));
    // The two ends are skipped, as they already carry their checkpoints' right-hand directions.
    // Only positions are read from the neighbours, so the order of the loop does not matter.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        points[i].halfDir = GetHalfDir(points[i - 1], points[i].originPos, points[i + 1].originPos);
    }

    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const TracePoint& start = points[i];
        // A copy, because the flip below must not alter the list. The next stretch starts from the
        // unflipped point and still meets this one, as both signs of the direction get a rail;
        // only In and Out may swap sides.
        TracePoint end = points[i + 1];
        // The directions change sides where the bends do, which must not cross the rails.
        if (!IsTwoPointOnSameSide(start.originPos - start.halfDir, end.originPos - end.halfDir,
                                  start.originPos, end.originPos)) {
            end.halfDir = -end.halfDir;
        }
        CreateRails(start, end, to.LampRoot(), fmt::format("_{}", i));
    }
}

void LampManager::CreateRails(const TracePoint& from, const TracePoint& to, const Ref<Node>& parentTr,
                              const std::string& nameSuffix) {
    const Vec3 startOut = from.halfDir * outLength;
    const Vec3 endOut = to.halfDir * outLength;
    CreateNewTrace(from.originPos - startOut, to.originPos - endOut, parentTr, "Trace_In" + nameSuffix);
    CreateNewTrace(from.originPos + startOut, to.originPos + endOut, parentTr, "Trace_Out" + nameSuffix);
}

Ref<Node> LampManager::CreateNewTrace(const Vec3& startPos, const Vec3& endPos, const Ref<Node>& parentTr,
                                      const std::string& name) {
    // Loaded for the first piece and then reused for all later ones.
    if (!traceMould) traceMould = AssetManager::GetAssetSync<engine::Template>(tracePath);
    Ref<Node> piece = SceneHelper::InstantiateToParent(traceMould, parentTr, name);
    if (!piece) return {};

    // Two points 10 apart give 10 / 4 = 2.5, so the model just spans the gap once it is centred
    // between them and its z axis is turned along the line.
    const float stretch = glm::distance(startPos, endPos) / mouldLength;
    piece->SetPosition((startPos + endPos) / 2.0f);
    piece->LookAt(endPos);
    piece->SetLocalScale({mouldScale.x, mouldScale.y, stretch});
    // Repeats the texture in step with the length, so that it does not smear on long pieces: a
    // stretch of 2.5 at a fitting scale of 0.4 gives 6.25 repeats.
    piece->Get<engine::MeshRenderer>()->material.textureScale = {stretch / mouldScale.z, 1};
    allSimTraces.push_back(piece);
    return piece;
}

Vec3 LampManager::GetHalfDir(const TracePoint& prePoint, const Vec3& newPos, const Vec3& nextPos) {
    const Vec3 back = LevelDirection(newPos, prePoint.originPos);
    const Vec3 ahead = LevelDirection(newPos, nextPos);
    const Vec3 bisector = engine::Normalized(back + ahead);
    // On a straight line the two directions cancel and leave nothing to normalise. Coming along z,
    // back is (0, 0, -1) and the result is (1, 0, 0).
    const bool isStraight = glm::length(back + ahead) < 1e-3f;
    // Here the bisector would run along the path instead of across it, and both rails would fall
    // onto the flight line.
    const bool isHairpin = engine::AngleBetween(back, ahead) < hairpinDegrees;
    return isStraight || isHairpin ? Vec3(-back.z, 0, back.x) : bisector;
}

bool LampManager::IsTwoPointOnSameSide(const Vec3& pos1, const Vec3& pos2, const Vec3& linePos1,
                                       const Vec3& linePos2) {
    // The sign of y tells the side. For a line from the origin to (0, 0, 10), points at x = -3 and
    // x = 3 give -30 and 30, whose product is negative. A point on the line gives 0 and counts as
    // not on the same side.
    const auto side = [&](const Vec3& pos) { return glm::cross(linePos2 - linePos1, pos - linePos1).y; };
    return side(pos1) * side(pos2) > 0;
}

}  // namespace game
