#pragma once

#include "engine/scene/node.h"
#include "game/data/actors/role_data.h"
#include "game/data/stages/check_point_data.h"

namespace game {

class CheckPointsMgr;
class CpMarkGo;
class MainRole;
class SimDIYStageItem;
class TestVisible;

enum class CheckPointType { Cross = 1, Rotate = 2 };

// One gate of a course. From the contacts that its parts report it decides when the craft has passed it or
// crashed into it, and tells the course once. Only the course's target heeds contacts; while that is out of
// sight, it keeps a mark at the edge of the HUD pointing its way.
//
// Its model has a "Body" with the renderer, an "Arrow" to hold the course's arrow, and its contact parts (see
// ColliderCollect). The craft is expected from -z.
class CheckPointBase : public engine::Component {
public:
    virtual void Init(const Row<CheckPointDataItem>& cpData, CheckPointsMgr& mgr, int idx);
    virtual void ResetCollCount() { enteredNum = 0; }
    // Makes it the target. An entry made while it was the target before still counts.
    virtual void StartShow();

    // `hitPoint` is where the craft touched it, in the world.
    virtual void OnCrash(const engine::Vec3& hitPoint);
    virtual void OnEnter() {}
    virtual void OnExit() { isLogicActive = false; }
    virtual void OnUpdate() {}
    virtual void OnPass();
    virtual void OnDie();

    void Reset();

    const CheckPointDataItem& Data() const { return *cpDataItem; }
    // Its place in the course's list of ids.
    int Index() const { return myIdx; }
    engine::Ref<engine::Node> GetArrowTr() const { return arrowTr; }

    // "LampRoot" holds the rails that lead here.
    engine::Ref<engine::Node> LampRoot() const { return lampGo; }
    void ActiveLampGo(bool show);
    void DestroyLampGo();

    // The record that placed it in a user-made stage.
    const Handle<SimDIYStageItem>& SimCpDataItem() const { return simCpDataItem; }
    void SetSimCpDataItem(const Handle<SimDIYStageItem>& simCpData);

    void OnFrame() override;
    // A checkpoint that vanishes gets no further frame in which to put its mark away.
    void OnHidden() override { UpdateMarkState(true); }

protected:
    int enteredNum = 0;
    bool isLogicActive = false;

private:
    void UpdateMarkState(bool isVisible) const;

    engine::Ref<MainRole> mainRole;
    engine::Ref<CheckPointsMgr> manager;
    Row<CheckPointDataItem> cpDataItem;
    Row<RoleDataItem> roleDataItem;
    Handle<SimDIYStageItem> simCpDataItem;
    int myIdx = 0;

    engine::Ref<CpMarkGo> uiMarkGo;
    engine::Ref<TestVisible> testVisible;
    bool isVisisble = false;  // the probe's last answer
    engine::Ref<engine::Node> arrowTr;
    engine::Ref<engine::Node> lampGo;
};

}  // namespace game
