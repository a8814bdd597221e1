#pragma once

#include "engine/math/vector.h"

namespace game {

// The HUD's facade. While no HUD exists, its operations do nothing.
class FightUIMgr {
public:
    static void UpdateHpInfo(int /*curHp*/, int /*maxHp*/) {}
    static void UpdateScoreInfo(int /*score*/) {}
    static void ShowScoreTip(int /*scoreNum*/, const engine::Vec3& /*pos*/) {}
    static void OnMainRoleBeAttack(const engine::Vec3& /*uiPos*/) {}
    static void OnLostAimedTarget() {}
    static void OnLostLockedTarget() {}
    static void HorizonCtrlShow(bool /*show*/) {}
    static void HorizonCtrlUpdateData(float /*move*/, float /*rot*/) {}
    static void UpdateOsdMark(bool /*show*/, float /*height*/) {}
    static void ShowUnlockOrResetMark(bool /*show*/, bool /*unlock*/) {}
    static void ShowSimZoneMark() {}
    static void HideSimMark() {}
    static void PlayLowPowerEffect(bool /*show*/) {}
};

}  // namespace game
