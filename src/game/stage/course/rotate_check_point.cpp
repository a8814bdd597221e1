#include "game/stage/course/rotate_check_point.h"

#include "game/stage/course/contact_parts.h"

namespace game {

void RotateCheckPoint::Init(const Row<CheckPointDataItem>& cpData, CheckPointsMgr& mgr, int idx) {
    CheckPointBase::Init(cpData, mgr, idx);
    ActiveLampGo(false);

    const engine::Ref<engine::Node> trigger = GetNode().Find("Trigger");
    if (!trigger) return;
    for (const auto& child : trigger->Children()) {
        if (!IsBuildInPart(*child)) continue;
        zone = child->Add<ContactTrigger>();
        zone->Init(*this);
        return;
    }
}

// The loops of an earlier lap are forgotten: they stand at the full count, which more loops would overshoot.
void RotateCheckPoint::StartShow() {
    CheckPointBase::StartShow();
    ResetLoops();
    if (zone) zone->StartDetect();
}

void RotateCheckPoint::ResetLoops() {
    checkNum = enterNum = exitNum = 0;
}

void RotateCheckPoint::OnEnter() {
    if (!isLogicActive || !isTriggered) return;
    ++enterNum;
    ++checkNum;
}

void RotateCheckPoint::OnExit() {
    if (!isLogicActive || !isTriggered) return;
    ++exitNum;
    --checkNum;
    if (checkNum == 0 && exitNum == enterNum && exitNum == Data().rotateCnt) {
        OnPass();
        OnDie();  // the pass has made it inactive, so this reports no crash
    }
}

void RotateCheckPoint::OnEnterTrigger() {
    if (isLogicActive) isTriggered = true;
}

void RotateCheckPoint::OnExitTrigger() {
    if (!isLogicActive) return;
    isTriggered = false;
    ResetLoops();
}

}  // namespace game
