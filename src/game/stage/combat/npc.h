#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class MainRole;
class NpcActionMgr;
class NpcAttackMgr;
class NpcMarkGo;
class NpcMgrItem;
class TestVisible;
struct NpcDataItem;
struct RoleDataItem;

// An enemy drone: its hit points, its mark on the HUD, and whether the craft's weapons are on it. Two more
// components steer it and work its guns. It goes once, shot down or flown into the ground.
//
// Its model has a solid collider on a body, a rendered child "Body", and muzzles "FirePos0" and "FirePos1".
class Npc : public engine::Component {
public:
    // Leaves it hidden until StartMove.
    void Init(const Row<NpcDataItem>& data, const Row<RoleDataItem>& role, NpcMgrItem& spawner,
              const engine::Ref<engine::Node>& originTr);
    void StartMove();
    void SetPaused(bool pause) { isPause = pause; }

    int Hp() const { return hp; }
    int MaxHp() const { return maxHp; }
    void OnBeAttack(int hurtPoint);
    // Both blow it up, but only a drone that is shot down gives its score.
    void OnDie();
    void OnCrash();
    // Destroys it and all that belongs to it, without an explosion or a report.
    void Clear();

    bool IsDead() const { return isDead; }
    bool IsVisible() const { return isVisibale; }
    bool IsAttacking() const;

    // As the guns' or the missiles' target, it tells the craft when it gets away.
    void SetAimed(bool aimed) { isAimed = aimed; }
    void SetLocked(bool locked) { isLocked = locked; }
    bool IsInAimedArea() const { return false; }

    // The object is destroyed with the drone.
    void AddChaseBullet(const engine::Ref<engine::Node>& bullet) { myChaseBullets.push_back(bullet); }

    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactStart(const engine::Contact& contact) override;

    Row<NpcDataItem> npcData;
    Row<RoleDataItem> roleData;

private:
    void DropAim();
    void DropLock();
    void AfterExplision();

    engine::Ref<NpcMgrItem> manager;
    engine::Ref<MainRole> mainRole;
    engine::Ref<NpcAttackMgr> attackMgr;
    engine::Ref<NpcActionMgr> actionMgr;
    engine::Ref<TestVisible> testVisible;
    engine::Ref<NpcMarkGo> myMarkGo;
    engine::Ref<engine::Node> myBaseGo;
    std::vector<engine::Ref<engine::Node>> myChaseBullets;

    int hp = 0;
    int maxHp = 0;
    bool isPause = false;
    bool isVisibale = false;
    bool isDead = false;
    bool isAimed = false;
    bool isLocked = false;
};

}  // namespace game
