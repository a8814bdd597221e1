#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "game/hud/widgets/cp_mark_go.h"

namespace game {

// The HUD's facade. While no HUD exists, its operations do nothing.
class FightUIMgr {
public:
    static void GetInstance(const std::function<void()>& callback) { callback(); }
    static void OpenBeforeReady() {}
    static void OpenAfterReady() {}
    static void ResetProgress() {}
    static void OnGameOver() {}
    static void Clear() {}
    static void StartCountDown() {}
    static void StopCountDown() {}
    static void StartFire() {}
    static void UpdateCrossInfo(float /*lapStart*/, int /*lap*/) {}
    static engine::Ref<CpMarkGo> GetCpMarkGo(const std::string& /*name*/) { return {}; }
    static void PauseTimeCount(bool /*pause*/) {}
    static float GetCostTime() { return 0; }
    static float GetLeftTimePercent() { return 0; }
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
