#pragma once

#include <string>
#include <vector>

#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/hud/widgets/hud_widget.h"

namespace game {

class BulletInfoMgr;
class CpMarkGo;
class CrossTimeInfo;
class FightTimeMgr;
class ForcusPointMgr;
class HorizonCtrl;
class HpInfoMgr;
class MainRoleEffect;
class NpcMarkGo;
class ScoreInfoMgr;
class StageMarkMgr;
struct StageDataItem;

// One of the HUD's three layout copies. It shows the elements that the play mode and the control mode call
// for, gives them their widgets, and answers the HUD's buttons and those of the remote controller. Unless
// noted otherwise, what one copy is told goes for all three.
class FightUILogic : public HudWidget<FightUILogic> {
public:
    // For each copy; then LinkWidgets for the normal one.
    void Init();
    void LinkWidgets();

    // Shows or hides, in this copy alone, what appears only once play has started.
    void ActiveComAtReady(bool active);
    void UpdateResetPosBtnState();
    void HideResetPosBtn() { ShowInAllCopies(resetButton, false); }

    void UpdateGps(bool state, int gpsnum);
    void UpdateBattery(float cur, float min, float max);
    void UpdateFHp(int curHp, int maxHp);
    void ShowLowPowerTips(bool show);
    void ShowOrHidePauseBtn(bool show);
    void ShowSimMark(bool show);
    void ShowOsdMark(bool show, float height);
    void UpdateSimActionTip(bool show, bool showUnlockTip);

    void CreateScoreTip(int num, const engine::Vec3& worldPos);
    void CreateHpTip(int hurtPoint, const engine::Vec3& worldPos);
    engine::Ref<NpcMarkGo> GetNewNpcMark(const std::string& goName);
    engine::Ref<CpMarkGo> GetNewCpMark(const std::string& goName);
    void ShowNpcMarks(bool show);
    void ShowCpMarks(bool show);

    static int GetResetCount() { return resetCount; }

    void OnShown() override;
    void OnHidden() override;

    // Each exists only in the play modes that show it.
    engine::Ref<FightTimeMgr> timeMgr;
    engine::Ref<CrossTimeInfo> crossTimeInfo;
    engine::Ref<ScoreInfoMgr> scoreInfoMgr;
    engine::Ref<HpInfoMgr> hpInfoMgr;
    engine::Ref<BulletInfoMgr> bulletInfoMgr;
    engine::Ref<ForcusPointMgr> forcusPointMgr;
    engine::Ref<StageMarkMgr> stageMarkMgr;
    engine::Ref<MainRoleEffect> mainRoleEffect;
    engine::Ref<HorizonCtrl> horizonCtrl;

private:
    static constexpr auto resetButton = "ResetPosBtn/Bg";

    // Set-up and displays (fight_ui_logic.cpp)
    void InitElements();
    void InitOsd();
    void InitWidgets();
    void InitStageMark();
    bool UseAtReady(const NodeRef& element, bool isUsed);
    NodeRef Overlay(const std::string& name) const;
    void CreateTip(const std::string& kind, int num, const engine::Vec3& worldPos, float lift) const;
    template <class Mark>
    engine::Ref<Mark> CreateMarks(NodeRef FightUILogic::*root, std::string_view mould,
                                  const std::string& name);

    // Buttons (fight_ui_logic_buttons.cpp)
    void InitButtons();
    void InitResetPointChooser();
    void OnResetPosBtn();
    void OnModeChangeBtn();
    void OnChangeViewBtn();
    void OnPauseBtn() const;
    void OnResetPointChosen(int index);
    void OnRemoteButton(int eventId);
    void ShowResetLabel() const;
    void ShowModeLabel() const;
    bool IsFirstView() const { return changeViewCnt % 2 == 0; }
    bool IsLevelMode() const { return modeChangeCnt % 2 == 0; }

    static inline int resetCount = 0;  // uses of the reset button in this run

    PlayMode curPlayMode = PlayMode::None;
    Row<StageDataItem> curStageData;

    NodeRef cpMarkRootTr;
    NodeRef npcMarkRootTr;
    NodeRef tipRootTr;
    NodeRef carbinGo;
    std::vector<NodeRef> childGoToHide;  // the ready group

    int modeChangeCnt = 0;
    int changeViewCnt = 0;
    int resetPointIdx = 0;
    bool isPlayingLowPower = false;
};

}  // namespace game
