/*
 * Answers the HUD's buttons, the reset point list and the remote controller, whose presses run the
 * same handlers as the screen. A handler acts on the flight once, then brings all copies into
 * step. The view and control modes are kept as press counts in each copy, even meaning first
 * person and level mode, so the counts must rise together. The reset count is one number shared by
 * the copies.
 */
#include "engine/ui/widgets/dropdown.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/scene_data.h"
#include "game/data/texts/language_data.h"
#include "game/data/texts/language_id.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/input/remote_input.h"
#include "game/hud/fight_ui_logic.h"
#include "game/hud/panels/pause_panel.h"
#include "game/hud/widgets/bullet_info_mgr.h"
#include "game/hud/widgets/horizon_ctrl.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

constexpr auto resetPointDropdown = "ResetPoint/Dropdown";

std::string ResetPointName(size_t number) {
    return fmt::format("{} {}", LanguageDataMgr::GetLanguageTxt(LanguageId::GAME_RESETPOINT), number);
}

}  // namespace

void FightUILogic::InitButtons() {
    BindClick(resetButton, &FightUILogic::OnResetPosBtn);
    BindClick("ModeChooseBtn", &FightUILogic::OnModeChangeBtn);
    BindClick("ViewChangeBtn", &FightUILogic::OnChangeViewBtn);
    if (GetNode().Find("PauseBtn")) BindClick("PauseBtn", &FightUILogic::OnPauseBtn);

    const bool isSimulated = !PlayerInfo::IsRealCtrlMode();
    At("ModeChooseBtn")->SetActive(isSimulated && !FightConsts::IsTeachingMode(curPlayMode));
    At("ViewChangeBtn")->SetActive(isSimulated);
    // Matches modeChangeCnt at 0, which the label below reads as level mode.
    if (isSimulated) FightManager::SetSimuMode(SimType::LEVEL);
    ShowModeLabel();
    ShowResetLabel();
    InitResetPointChooser();
}

// --- Reset

void FightUILogic::OnResetPosBtn() {
    // Tested before the count goes up, so the last reset still works: with a limit of 3, presses 1
    // to 3 act and the fourth shows the tip. In simulated flight the count rises too but limits
    // nothing.
    const bool hasResetLeft = resetCount < FightConsts::stageResetCount();
    if (hasResetLeft) ++resetCount;
    ForAllCopies(&FightUILogic::ShowResetLabel);

    if (!PlayerInfo::IsRealCtrlMode()) {
        FightManager::ResetMainRoleToOrigin();
        // Free flight keeps its progress; in the other simulated modes a reset also starts it
        // over.
        if (curPlayMode != PlayMode::FreeFlyMode) FightManager::ResetProgress();
    } else if (hasResetLeft) {
        FightManager::ResetMainRoleFaceNextTarget(FightConsts::resetTargetDis());
    } else {
        UIManager::ShowTip(LanguageDataMgr::GetLanguageTxt(LanguageId::GAME_USEUP));
    }
}

// Only a real drone has a limited number of resets.
void FightUILogic::ShowResetLabel() const {
    const bool showCount = PlayerInfo::IsRealCtrlMode();
    const std::string count =
        fmt::format("<color=#00ff00ff>{}</color>", FightConsts::stageResetCount() - resetCount);
    const std::string pattern = LanguageDataMgr::GetLanguageTxt(LanguageId::GAME_RESETPOS);
    // The pattern comes from the language table at run time, so it cannot be checked at compile
    // time. It takes a line break and the count, both empty in simulated flight.
    SetButtonText(resetButton,
                  fmt::format(fmt::runtime(pattern), showCount ? "\n" : "", showCount ? count : ""));
}

void FightUILogic::InitResetPointChooser() {
    const NodeRef chooser = GetNode().Find("ResetPoint");
    if (!chooser) return;
    chooser->SetActive(curPlayMode == PlayMode::FreeFlyMode && !PlayerInfo::IsRealCtrlMode());
    const auto dropdown = At(resetPointDropdown)->Get<engine::Dropdown>();
    // A hidden chooser gets neither options nor a handler.
    if (!chooser->IsActive() || !dropdown) return;

    SetText("ResetPoint/Dropdown/Label", ResetPointName(1));
    const auto points = StringHelper::GetInfoListBySymbol(PlayerInfo::GetCurSceneData()->resetPointPool, ';');
    // A pool of three parts separated by ';' gives options numbered 1 to 3.
    for (size_t number = 1; number <= points.size(); ++number) dropdown->AddOption(ResetPointName(number));
    dropdown->changed.Add(this, &FightUILogic::OnResetPointChosen);
}

void FightUILogic::OnResetPointChosen(int index) {
    if (index == resetPointIdx) return;  // this copy is only following another
    ForAllCopies([index](FightUILogic& copy) {
        // The index is stored before the dropdown is set: if that raises `changed` in the copy,
        // its handler finds the index already equal and stops, instead of starting another round.
        copy.resetPointIdx = index;
        copy.At<engine::Dropdown>(resetPointDropdown)->SetValue(index);
    });
    FightManager::OnChangeFreeResetPoint(index);
}

// --- Control mode, view and pause

void FightUILogic::OnModeChangeBtn() {
    // Read before the counts go up: at 0 the craft switches to ACRO, and the count of 1 then gives
    // the manual label.
    FightManager::SetSimuMode(IsLevelMode() ? SimType::ACRO : SimType::LEVEL);
    ForAllCopies([](FightUILogic& copy) {
        ++copy.modeChangeCnt;
        copy.ShowModeLabel();
    });
}

void FightUILogic::ShowModeLabel() const {
    SetButtonText("ModeChooseBtn",
                  IsLevelMode() ? LanguageId::CTRL_MODE_LEVEL : LanguageId::CTRL_MODE_MANUAL);
}

void FightUILogic::OnChangeViewBtn() {
    const auto craft = FightManager::GetMainRole();
    // Without a craft nothing is counted, so the button's picture still agrees with the view.
    if (!craft) return;
    // Worked out before the loop, which changes this copy's count as well.
    const bool showFirst = !IsFirstView();
    craft->ChangeView(showFirst);
    horizonCtrl->Show(showFirst && PlayerInfoStore::IsOsdOpen());
    ForAllCopies([showFirst](FightUILogic& copy) {
        ++copy.changeViewCnt;
        GuiHelper::ChangeSprite(copy.At("ViewChangeBtn"), AtlasConsts::fightingAtlas,
                                showFirst ? AtlasConsts::fighting_btn_shijueqiehuan_a
                                          : AtlasConsts::fighting_btn_shijueqiehuan_b);
    });
}

void FightUILogic::OnPauseBtn() const {
    PausePanel::Open(curPlayMode);
}

// --- The remote controller's buttons

// In the goggle layout the left eye listens for both, so that a press acts once.
void FightUILogic::OnShown() {
    const auto remote = RemoteInput::GetInstance();
    if (remote && logicType != UILogicType::GoggleRight)
        remote->onBtnInput.Add(this, &FightUILogic::OnRemoteButton);
}

void FightUILogic::OnHidden() {
    if (const auto remote = RemoteInput::GetInstance()) remote->onBtnInput.Remove(this);
}

// A remote button works whether or not its twin on the screen is shown.
void FightUILogic::OnRemoteButton(int eventId) {
    if (!FightManager::IsCanReceiveRemoteInput()) return;
    const auto buttons = PlayerInfoStore::RemoteSettings();
    // Reset returns at once, so it wins if another action has the same event id. Fire does not
    // return after a shot, so a mode button with its id would act too.
    if (eventId == buttons->resetbtneventid()) {
        GameHelper::PlayeUIBtnAudio();
        return OnResetPosBtn();
    }
    if (eventId == buttons->firebtneventid()) {
        // bulletInfoMgr exists in fight modes alone; elsewhere the fire button does nothing.
        if (!bulletInfoMgr) return;
        bulletInfoMgr->OnFireBtnClick();
    }
    if (eventId == buttons->modebtneventid()) {
        GameHelper::PlayeUIBtnAudio();
        OnModeChangeBtn();
    }
}

}  // namespace game
