#pragma once

#include "engine/scene/node.h"
#include "game/data/stages/stage_data.h"

namespace game {

// The course of a race.
class CheckPointsMgr : public engine::Component {
public:
    void Init(const Row<StageDataItem>& /*stageItem*/) {}
    void StartPlay() {}
    void ReInit() {}
    engine::Ref<engine::Node> GetNextCpTr() const { return {}; }
    engine::Vec3 GetCheckPointsCenter() const { return {}; }
    float GetFirstItemHeight() const { return 0; }
    float GetLeastCostTime() const { return 0; }
    bool IsAllFinished() const { return false; }
    int GetDesCount() const { return 0; }
    int GetPassedCount() const { return 0; }
    float firstCircleTime = 0;
    float secondCircleTime = 0;
    float thirdCircleTime = 0;
};

}  // namespace game
