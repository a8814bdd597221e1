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

void RotateCheckPoint::StartShow() {
    CheckPointBase::StartShow();
    enterNum = exitNum = 0;
    if (zone) zone->StartDetect();
}

void RotateCheckPoint::OnEnter() {
    if (isLogicActive && isTriggered) ++enterNum;
}

void RotateCheckPoint::OnExit() {
    if (!isLogicActive || !isTriggered) return;
    ++exitNum;
    if (exitNum == enterNum && exitNum == Data().rotateCnt) OnPass();
}

void RotateCheckPoint::OnEnterTrigger() {
    if (isLogicActive) isTriggered = true;
}

void RotateCheckPoint::OnExitTrigger() {
    if (!isLogicActive) return;
    isTriggered = false;
    enterNum = exitNum = 0;
}

}  // namespace game
