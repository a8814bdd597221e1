#pragma once

#include <functional>
#include <string>

#include "game/core/ui/layout_copies.h"

namespace game {

class CpMarkGo;
class FightUILogic;
class Npc;
class NpcMarkGo;

// The HUD of a stage, and the facade through which everything else talks to it. It is built hidden when a
// stage first asks for it, and lasts until Clear. While there is no HUD, or the play mode lacks the widget in
// question, the static functions do nothing or answer zero, so flight code can run without one.
class FightUIMgr : public UIComponent {
public:
    using Vec3 = engine::Vec3;

    // --- Life cycle

    // Asks for the HUD unless it exists. `callback` runs when the next HUD has been built, which takes a
    // frame the first time.
    static engine::Ref<FightUIMgr> GetInstance(std::function<void()> callback);
    // Behind the ready panel only a simulated flight has a HUD, and only part of it.
    static void OpenBeforeReady();
    static void OpenAfterReady();
    static void ResetProgress();
    static void OnGameOver();
    static void Clear();

    // --- The stage clock and the lap timer

    static void StartCountDown();
    static void StopCountDown();
    static void PauseTimeCount(bool pause);
    // Seconds, without the pauses.
    static float GetCostTime();
    // The fraction of the time limit that remains.
    static float GetLeftTimePercent();
    static void StopCrossTimeUpdate();
    // Lap `curCircleIdx` began at the stage time `curCirclrTime`; lap 0 clears the display.
    static void UpdateCrossInfo(float curCirclrTime, int curCircleIdx);

    // --- Firing, hit points and score

    static void StartFire();
    static void StopFire();
    static void UpdateHpInfo(int curHp, int maxHp);
    static void UpdateScoreInfo(int score);
    static void ShowScoreTip(int scoreNum, const Vec3& worldPos);
    static void ShowHpTip(int hurtPoint, const Vec3& worldPos);

    // --- The aim point and the marks

    static void OnAimedTarget(const engine::Ref<Npc>& target);
    static void OnLockTarget(const engine::Ref<Npc>& target);
    static void OnLostAimedTarget();
    static void OnLostLockedTarget();
    static engine::Ref<NpcMarkGo> GetNewNpcMarkGo(const std::string& goName);
    static engine::Ref<CpMarkGo> GetCpMarkGo(const std::string& goName);
    static void ActiveAllNpcMark(bool active);
    static void ActiveAllCpMark(bool active);

    // --- The horizon and the hit effects

    // `uiPos` comes from FightManager::GetUIPosFromWorldPos.
    static void OnMainRoleBeAttack(const Vec3& uiPos);
    static void HorizonCtrlShow(bool show);
    // Pitch and roll, in degrees.
    static void HorizonCtrlUpdateData(float move, float rot);

    // --- Other displays

    static void PlayLowPowerEffect(bool show);
    static void ActivePauseBtn(bool active);
    static void ShowSimZoneMark();
    static void HideSimMark();
    static void UpdateOsdMark(bool show, float height);
    // Tells the simulator's pilot how to arm the craft, or else that it has crashed.
    static void ShowUnlockOrResetMark(bool show, bool unlock);
    static int GetResetCount();

    void OnFrame() override;

private:
    static void OnInit(const engine::Ref<engine::Node>& newGo);
    static void Open(bool isAfterReady);
    void InitElements();
    void RefreshUI() { copies.ShowCurrent(); }

    // The copy that takes all pushes and mirrors them, and one of its widgets; empty when there is none.
    static engine::Ref<FightUILogic> Normal();
    template <class Widget>
    static engine::Ref<Widget> WidgetOf(engine::Ref<Widget> FightUILogic::*widget);

    static inline engine::Ref<FightUIMgr> instance;
    static inline std::function<void()> onInitCallback;

    LayoutCopies<FightUILogic> copies;
};

}  // namespace game
