#pragma once

#include "game/stage/course/check_point_base.h"

namespace game {

class ContactTrigger;

// A pylon. Without leaving its zone, the craft has to touch an entry part and then an exit part as many times
// as its row asks. The zone is the child of "Trigger" that has "BuildIn" in its name.
class RotateCheckPoint : public CheckPointBase {
public:
    void Init(const Row<CheckPointDataItem>& cpData, CheckPointsMgr& mgr, int idx) override;
    void StartShow() override;
    void OnEnter() override;
    void OnExit() override;

    void OnEnterTrigger();
    void OnExitTrigger();

private:
    void ResetLoops();

    engine::Ref<ContactTrigger> zone;
    bool isTriggered = false;  // the craft is inside the zone
    int checkNum = 0;          // entries less exits
    int enterNum = 0;
    int exitNum = 0;
};

}  // namespace game
