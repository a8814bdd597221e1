#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/stages/stage_data.h"

namespace game {

class CheckPointBase;
class MainRole;

// The course of a race. It builds the checkpoints of the stage's row, keeps one of them as the target, and
// counts passes, crashes and laps until the race is over. A sky race is flown once, up to its end checkpoint;
// in a ground race that checkpoint closes each of three laps.
class CheckPointsMgr : public engine::Component {
public:
    using CheckPoint = engine::Ref<CheckPointBase>;

    void Init(const Row<StageDataItem>& stageItem);
    void StartPlay();
    // Starts the race over with the checkpoints that it has.
    void ReInit();

    // Every pass and every crash arrives here. A crash moves the race on just as a pass does.
    void OnPassCheckPoint(CheckPointBase& cpPoint, bool success);
    void ReportGameOver() const;

    // --- The target

    void SetFirstCpActive();
    void ShowNextCheckPoint(int removeIdx);
    // Moves the arrow to `cp`, and lights the rails that lead to it and on from it.
    void ShowArrow(const CheckPoint& cp);
    CheckPoint GetNextCheckPoint(int removeIdx) const;
    CheckPoint GetCheckPointByIdx(int index) const;
    engine::Ref<engine::Node> GetNextCpTr() const;

    // --- Figures

    engine::Vec3 GetCheckPointsCenter() const;
    float GetFirstItemHeight() const;
    bool IsAllFinished() const { return isFinished; }
    bool HasCheckPoints() const { return !checkList.empty(); }
    int GetDesCount() const { return desCount; }
    int GetPassedCount() const { return passedCount; }
    // The best lap; 0 until all three are flown.
    float GetLeastCostTime() const;

    // Seconds, to two decimals; 0 until the lap is flown.
    float firstCircleTime = 0;
    float secondCircleTime = 0;
    float thirdCircleTime = 0;

private:
    void CreateCheckPoint(const std::string& cpId, int idx, bool updateTrans);
    void CreateLampMgr();
    void CreateArrow();
    void HideRotateCpLamp();
    void ResetAllCpItems();
    void ResetCounts();
    void MoveArrowTo(const CheckPointBase& cp);

    void OnFirstOfRound();
    void CountLap();
    bool EndsSkyRace(CheckPointBase& cpPoint);
    void Finish();

    Row<StageDataItem> curStageData;
    std::string endCpId;
    engine::Ref<MainRole> mainRole;
    std::vector<CheckPoint> checkList;
    CheckPoint nextCp;
    engine::Ref<engine::Node> arrowGo;

    bool crossFirst = false;  // a checkpoint was reached since the first one last became the target
    bool isTimeStarted = false;
    bool isFinished = false;
    int curCircleIdx = 0;  // the lap being flown; 0 before the start and 4 after the finish
    int passedCount = 0;
    int desCount = 0;
};

}  // namespace game
