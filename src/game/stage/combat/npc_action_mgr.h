#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class MainRole;
struct NpcDataItem;

enum class ActionState { Patrol = 1, Attack = 2 };

// Steers an enemy drone. It always flies nose first, toward the craft or back to where it appeared, and turns
// only half of the time: that makes it overshoot and come round again in passes.
class NpcActionMgr : public engine::Component {
public:
    void Init(const Row<NpcDataItem>& data, MainRole& craft, const engine::Ref<engine::Node>& originTr);
    void StartAction();
    void OnUpdate(float deltaTime);

    ActionState CurState() const { return curState; }

private:
    void UpdateState();
    void AttackMainRole(float deltaTime);
    engine::Vec3 GetMainRoleExternPos() const;
    void UpdateTrans(const engine::Vec3& centerPos, float rotArgs, float mvSpeed, float deltaTime);

    Row<NpcDataItem> myData;
    engine::Ref<MainRole> mainRole;
    engine::Ref<engine::Node> aimedTr;  // the point around a real craft that it makes for
    engine::Ref<engine::Node> patrolOriginTr;
    ActionState curState = ActionState::Patrol;
    bool canMove = false;
    float rotAngle = 0;  // the phase of its turning: a radian for each second of flight
};

}  // namespace game
