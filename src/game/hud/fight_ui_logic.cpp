/*
 * Builds one layout copy of the HUD for the current play mode and keeps its readings up to date.
 * Set-up hides what the mode does not use, collects the rest in childGoToHide and creates the
 * widgets, which LinkWidgets then joins to their twins in the other copies. Later calls mostly
 * compute a value once and write it through ForAllCopies. Tips and marks are cloned from moulds
 * under each copy's own roots, since a point of the world falls elsewhere in each picture.
 */
#include "game/hud/fight_ui_logic.h"

#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_id.h"
#include "game/hud/widgets/bullet_info_mgr.h"
#include "game/hud/widgets/cp_mark_go.h"
#include "game/hud/widgets/cross_time_info.h"
#include "game/hud/widgets/fight_time_mgr.h"
#include "game/hud/widgets/forcus_point_mgr.h"
#include "game/hud/widgets/horizon_ctrl.h"
#include "game/hud/widgets/hp_info_mgr.h"
#include "game/hud/widgets/hud_places.h"
#include "game/hud/widgets/main_role_effect.h"
#include "game/hud/widgets/npc_mark_go.h"
#include "game/hud/widgets/score_info_mgr.h"
#include "game/hud/widgets/score_tip.h"
#include "game/hud/widgets/stage_mark_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/stage_info.h"

namespace game {

namespace {

using engine::Vec3;

constexpr float scoreTipLift = 50;  // HUD units above what scored
constexpr float tipMargin = 90;     // a gift is picked up beside the lens, and its tip must still be seen

// Lessons and free flight have neither clock nor score.
bool IsContest(PlayMode mode) {
    return !FightConsts::IsTeachingMode(mode) && mode != PlayMode::FreeFlyMode;
}

}  // namespace

// --- Set-up

void FightUILogic::Init() {
    // Mode and stage are stored first, because the steps below choose by them. resetCount is
    // shared by the three copies, so each Init sets the same counter back to 0.
    curPlayMode = PlayerInfo::GetCurPlayMode();
    curStageData = PlayerInfo::GetStageData();
    resetCount = 0;
    InitElements();
    InitOsd();
    InitButtons();
    InitWidgets();
    InitStageMark();
    UpdateResetPosBtnState();
}

void FightUILogic::InitElements() {
    const bool isFight = FightConsts::IsFightMode(curPlayMode);
    At("Jicang")->SetActive(isFight);
    At("FightHpInfo")->SetActive(isFight);
    GuiHelper::SetSliderVal(At("FightHpInfo/HpSlider"), 1);
    GuiHelper::SetSliderVal(At("FightHpInfo/VoltageSlider"), 1);

    cpMarkRootTr = At("CpMarkRoot");
    npcMarkRootTr = Overlay("NpcMarkRoot");
    tipRootTr = At(logicType == UILogicType::NormalPart ? "TipRoot" : "../TipRoot");
}

// What follows points of the world lies beside the goggle copies, where the canvas's own units hold, each
// eye's under a mask of its own picture.
FightUILogic::NodeRef FightUILogic::Overlay(const std::string& name) const {
    if (logicType == UILogicType::NormalPart) return At(name);
    const std::string& eye = GetNode().Name();
    // For a copy whose node is named "Left", "NpcMarkRoot" becomes
    // "../LeftMarks/Screen/NpcMarkRootLeft".
    return At("../" + eye + "Marks/Screen/" + name + eye);
}

void FightUILogic::InitOsd() {
    // Both pairs are hidden first, since just one of them is shown again below.
    for (const auto* path : {"Cabin", "Horizon", "CabinFight", "HorizonFight"}) At(path)->SetActive(false);
    const bool isFight = FightConsts::IsFightMode(curPlayMode);
    const NodeRef gradienterGo = At(isFight ? "HorizonFight" : "Horizon");
    carbinGo = At(isFight ? "CabinFight" : "Cabin");
    horizonCtrl = HorizonCtrl::AddTo(gradienterGo, logicType, curPlayMode);
    for (const auto& part : {carbinGo, gradienterGo, At("OSDMark")})
        part->SetActive(PlayerInfoStore::IsOsdOpen());
}

// Each widget is created only if its element is used, so the others stay null and later code has
// to test for that. With isContest and isRace true and isFight false, the copy gets checkpoint
// marks, the clock and the health bar, plus lap times on a ground course, but no score, fire
// button or aim.
void FightUILogic::InitWidgets() {
    const bool isContest = IsContest(curPlayMode);
    const bool isFight = FightConsts::IsFightMode(curPlayMode);
    const bool isRace = curPlayMode == PlayMode::CrossingMode;

    mainRoleEffect = MainRoleEffect::AddTo(At("Effect"), logicType);
    UseAtReady(cpMarkRootTr, isRace);
    if (const auto clock = At("TopCenter/AllTime"); UseAtReady(clock, isContest)) {
        const bool showBg = !PlayerInfo::IsRealCtrlMode() && FightConsts::IsSimGroundCross(curStageData);
        timeMgr = FightTimeMgr::AddTo(clock, logicType, static_cast<float>(curStageData->stageTime),
                                      At("TimeCount"), showBg, false);
    }
    if (const auto laps = At("TopCenter/SingleTime");
        UseAtReady(laps, isRace && PlayerInfo::IsGroundCross())) {
        // The lap times are handed the clock's widget, so the clock has to be made before them.
        crossTimeInfo = CrossTimeInfo::AddTo(laps, logicType, timeMgr);
    }
    if (const auto score = At("TopCenter/ScoreInfo"); UseAtReady(score, isContest && !isRace)) {
        scoreInfoMgr = ScoreInfoMgr::AddTo(score, logicType, 0);
    }
    if (const auto bar = At("HpInfo"); UseAtReady(bar, isContest && !isFight)) {
        hpInfoMgr = HpInfoMgr::AddTo(bar, logicType, false);
    }
    if (const auto fire = At("BulletInfo"); UseAtReady(fire, isFight)) {
        bulletInfoMgr = BulletInfoMgr::AddTo(fire, logicType);
    }
    if (const auto aim = Overlay("ForcusPoint"); UseAtReady(aim, isFight)) {
        forcusPointMgr = ForcusPointMgr::AddTo(aim, logicType);
    }
}

void FightUILogic::InitStageMark() {
    const NodeRef mark = At("MarkInfo");
    const bool isLesson = FightConsts::IsTeachingMode(curPlayMode);
    // A lesson's text stays out of the ready group, so ActiveComAtReady leaves it alone. On a
    // stage marked isDiy neither branch makes a widget, and the element is hidden.
    if (isLesson && !curStageData->isDiy) {
        stageMarkMgr = StageMarkMgr::AddTo(mark, logicType, FightConsts::GetTeachingDes(curPlayMode));
    } else if (UseAtReady(mark, IsContest(curPlayMode) && !curStageData->isDiy)) {
        const std::string goals = StringHelper::LineFeedStr(StageInfo(curStageData).stageDescription);
        stageMarkMgr = StageMarkMgr::AddTo(mark, logicType, goals);
    }
}

void FightUILogic::UpdateResetPosBtnState() {
    const bool isSimulatedFreeFlight = curPlayMode == PlayMode::FreeFlyMode && !PlayerInfo::IsRealCtrlMode();
    UseAtReady(At(resetButton), IsContest(curPlayMode) || isSimulatedFreeFlight);
}

// An element that is used joins the ready group, and any other is hidden for good. Answers `isUsed`.
bool FightUILogic::UseAtReady(const NodeRef& element, bool isUsed) {
    if (!isUsed) {
        element->SetActive(false);
    } else if (std::ranges::find(childGoToHide, element) == childGoToHide.end()) {
        childGoToHide.push_back(element);
    }
    return isUsed;
}

void FightUILogic::LinkWidgets() {
    // Takes the same member from this copy and its two relatives. Only this copy's widget is
    // tested for null, which is enough as long as all three were initialised for the same mode and
    // stage; they must all exist by now.
    const auto link = [this]<class Widget>(engine::Ref<Widget> FightUILogic::*widget) {
        if (this->*widget) Widget::SetRelatives(this->*widget, (*relative0).*widget, (*relative1).*widget);
    };
    link(&FightUILogic::timeMgr);
    link(&FightUILogic::crossTimeInfo);
    link(&FightUILogic::scoreInfoMgr);
    link(&FightUILogic::hpInfoMgr);
    link(&FightUILogic::bulletInfoMgr);
    link(&FightUILogic::forcusPointMgr);
    link(&FightUILogic::stageMarkMgr);
    link(&FightUILogic::mainRoleEffect);
    link(&FightUILogic::horizonCtrl);
}

void FightUILogic::ActiveComAtReady(bool active) {
    // With an empty group nothing below runs either, neither the horizon nor the reset count.
    if (childGoToHide.empty()) return;
    for (const NodeRef& element : childGoToHide) element->SetActive(active);
    // The horizon follows the view and the player's setting, not `active`.
    horizonCtrl->Show(IsFirstView() && PlayerInfoStore::IsOsdOpen());
    if (!PlayerInfo::IsRealCtrlMode()) return;
    // Cleared before the label is written, because the label shows how many resets are left.
    resetCount = 0;
    ShowResetLabel();
}

// --- Displays

void FightUILogic::UpdateGps(bool state, int gpsnum) {
    ForAllCopies([&](FightUILogic& copy) {
        // Both places are written whatever the mode, so the one on show is right without a test.
        for (const NodeRef& gps : {copy.At("HpInfo/Gps"), copy.At("FightHpInfo/Gps")}) {
            gps->At("RedImage")->SetActive(!state);
            gps->At("GreenImage")->SetActive(state);
            GuiHelper::SetGUILabel(gps->At("GpsNum"), gpsnum);
        }
    });
}

// The slider holds the part that is used up.
void FightUILogic::UpdateBattery(float cur, float min, float max) {
    if (!FightConsts::IsFightMode(curPlayMode)) return;
    // With max 8, min 6 and cur 7.5 the slider gets 0.5 / 2 = 0.25. max and min must differ.
    ForAllCopies([used = (max - cur) / (max - min)](FightUILogic& copy) {
        GuiHelper::SetSliderVal(copy.At("FightHpInfo/VoltageSlider"), used);
    });
}

void FightUILogic::UpdateFHp(int curHp, int maxHp) {
    // The casts matter: as integers, 50 / 200 would be 0 instead of 0.25. Unlike the battery
    // slider, this one holds what is left.
    ForAllCopies([left = static_cast<float>(curHp) / static_cast<float>(maxHp)](FightUILogic& copy) {
        GuiHelper::SetSliderVal(copy.At("FightHpInfo/HpSlider"), left);
    });
    if (hpInfoMgr) hpInfoMgr->UpdateHpValue(curHp, maxHp);
}

// Every packet of telemetry repeats this, and must not restart the sound.
void FightUILogic::ShowLowPowerTips(bool show) {
    if (!GetNode().Find("LowPowerTips")) return;
    ShowInAllCopies("LowPowerTips", show);
    // Stores the new state and compares it with the old, so sound starts or stops on a change
    // alone. The flag belongs to this copy, so repeated calls should come through the same one.
    if (std::exchange(isPlayingLowPower, show) == show) return;
    if (show) {
        GameHelper::PlayLowPowerWaringAudio();
    } else {
        GameHelper::StopLowPowerWaringAudio();
    }
}

void FightUILogic::ShowOrHidePauseBtn(bool show) {
    if (GetNode().Find("PauseBtn")) ShowInAllCopies("PauseBtn", show);
}

void FightUILogic::ShowSimMark(bool show) {
    ShowInAllCopies("SimMark", show);
    if (show)
        ForAllCopies([](FightUILogic& copy) { copy.SetText("SimMark/Zone", LanguageId::SIM_ZONE_WARNING); });
}

void FightUILogic::ShowOsdMark(bool show, float height) {
    // In third person the marks stay hidden even if `show` is true. The player's OSD setting is
    // not read here, so `show` has to account for it.
    const bool isOn = show && IsFirstView();
    horizonCtrl->Show(isOn);
    ForAllCopies([isOn, text = fmt::format("{:.1f}m", height)](FightUILogic& copy) {
        copy.carbinGo->SetActive(isOn);
        copy.At("OSDMark")->SetActive(isOn);
        copy.SetText("OSDMark/Height", text);
    });
}

void FightUILogic::UpdateSimActionTip(bool show, bool showUnlockTip) {
    ShowInAllCopies("SimActionTip", show);
    if (!show) return;
    const LanguageId tip = showUnlockTip ? LanguageId::SIM_START_MARK : LanguageId::SIM_RESET_RESTART_TIPS;
    ForAllCopies([tip](FightUILogic& copy) { copy.SetText("SimActionTip/Text", tip); });
}

// --- Tips and marks

void FightUILogic::CreateScoreTip(int num, const Vec3& worldPos) {
    ForAllCopies(&FightUILogic::CreateTip, "ScoreTip", num, worldPos, scoreTipLift);
}

void FightUILogic::CreateHpTip(int hurtPoint, const Vec3& worldPos) {
    ForAllCopies(&FightUILogic::CreateTip, "HpTip", hurtPoint, worldPos, 0.0f);
}

void FightUILogic::CreateTip(const std::string& kind, int num, const Vec3& worldPos, float lift) const {
    const auto tip =
        SceneHelper::InstantiateToParent(tipRootTr->At(kind), tipRootTr, fmt::format("{}_{}", kind, num));
    // The lift is added after the world point has become a HUD position, so it does not shrink
    // with distance. The margin is applied last, so that the lift cannot carry the tip out of the
    // picture.
    const Vec3 point = FightManager::GetSplitUIPos(worldPos, logicType) + Vec3(0, lift, 0);
    ScoreTip::CreateNew(tip, num, KeepInPicture(GetNode(), point, tipMargin));
}

template <class Mark>
engine::Ref<Mark> FightUILogic::CreateMarks(NodeRef FightUILogic::*root, std::string_view mould,
                                            const std::string& name) {
    // Collects one mark from each copy, cloned under that copy's own root, and ties them together.
    // The indexes below count on ForAllCopies visiting all three. The caller gets the first mark.
    std::vector<engine::Ref<Mark>> marks;
    ForAllCopies([&](FightUILogic& copy) {
        const NodeRef node =
            SceneHelper::InstantiateToParent((copy.*root)->At(mould), copy.*root, name, true);
        marks.push_back(Mark::AddTo(node, copy.logicType));
    });
    Mark::SetRelatives(marks[0], marks[1], marks[2]);
    return marks[0];
}

engine::Ref<NpcMarkGo> FightUILogic::GetNewNpcMark(const std::string& goName) {
    return CreateMarks<NpcMarkGo>(&FightUILogic::npcMarkRootTr, "NpcMark", goName);
}

engine::Ref<CpMarkGo> FightUILogic::GetNewCpMark(const std::string& goName) {
    return CreateMarks<CpMarkGo>(&FightUILogic::cpMarkRootTr, "CpMark", goName);
}

void FightUILogic::ShowNpcMarks(bool show) {
    // Goes through the stored node, because in the goggle copies this root lies outside the copy,
    // where a path from the copy's own node would not find it.
    ForAllCopies([show](FightUILogic& copy) { copy.npcMarkRootTr->SetActive(show); });
}

void FightUILogic::ShowCpMarks(bool show) {
    ShowInAllCopies("CpMarkRoot", show);
}

}  // namespace game
