#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Template;
}

namespace game {

class CheckPointBase;

// Lays two rails from each checkpoint to the next, one on either side of the flight line, bending through the
// points that the later checkpoint's row lists. They hang under that checkpoint, and show and hide with it.
class LampManager : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    static constexpr auto tracePath = "Prefabs/Roles/GuideProp/Trace";

    // A point of the flight line, and the direction across the line there.
    struct TracePoint {
        Vec3 originPos{};
        Vec3 halfDir{};
    };

    void Init(const std::vector<engine::Ref<CheckPointBase>>& checkList, bool bReal);
    void CreateTrace();
    engine::Ref<engine::Node> CreateNewTrace(const Vec3& startPos, const Vec3& endPos,
                                             const engine::Ref<engine::Node>& parentTr,
                                             const std::string& name);

    // Both work on the ground plan. The direction halves the bend at `newPos`, and may point to either side.
    static Vec3 GetHalfDir(const TracePoint& prePoint, const Vec3& newPos, const Vec3& nextPos);
    static bool IsTwoPointOnSameSide(const Vec3& pos1, const Vec3& pos2, const Vec3& linePos1,
                                     const Vec3& linePos2);

private:
    void CreateLeg(const CheckPointBase& from, const CheckPointBase& to);
    void CreateRails(const TracePoint& from, const TracePoint& to, const engine::Ref<engine::Node>& parentTr,
                     const std::string& nameSuffix);

    std::vector<engine::Ref<CheckPointBase>> checkPointList;
    bool isReal = false;
    float outLength = 0;  // from the flight line to each rail
    Vec3 mouldScale{};    // a piece's scale in x and y, and in z the scale at which the texture fits once
    std::shared_ptr<engine::Template> traceMould;
    std::vector<engine::Ref<engine::Node>> allSimTraces;
};

}  // namespace game
