/*
 * Fills one copy of the success panel and handles its buttons. Init runs while the panel is built,
 * before the run is saved, and sets up the clicks, the title and the lap popup. initSet follows
 * when the opening effect has ended; it writes the texts and starts the animation of the pieces.
 * The result lines depend on the family of the stage's save type. The buttons that leave the
 * result destroy the panel before they tell the fight manager what comes next.
 */
#include "game/hud/panels/sucess_logic.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "game/core/app/time_manager.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_data.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/success_panel_ani.h"
#include "game/hud/panels/success_show_time_popup.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

constexpr float recordMarkDelay = 0.02f;  // seconds
constexpr float flashSeconds = 1;

// The families of stages, by what their results consist of.
enum class Kind { None, Fight, Collecting, Race };

// Decides which lines a result gets. A type outside the three families yields None, and its lines
// stay empty.
Kind KindOf(SaveGameType type) {
    using enum SaveGameType;
    if (type == FightEndless || type == FightNormal || type == SimFight) return Kind::Fight;
    if (type == Collect || type == SimCollect) return Kind::Collecting;
    if (type == Cross || type == SimCrossSky || type == SimCrossGround) return Kind::Race;
    return Kind::None;
}

std::string Line(LanguageId label, const auto& value) {
    return fmt::format("{} {}", LanguageDataMgr::GetLanguageTxt(label), value);
}

}  // namespace

void SucessLogic::Init(const StageInfo& result, bool isNewRecord) {
    stageInfo = result;
    bNewRecord = isNewRecord;
    InitElements();
}

bool SucessLogic::IsDiy() const {
    return stageInfo.stageDataItem->isDiy;
}

void SucessLogic::InitElements() {
    BindClick("btn/back", &SucessLogic::OnExitClick);
    BindClick("btn/share", &SucessLogic::OnScreenShots);
    UIEventManager::RegisterClickEvent(At("btn/playAG"), &SucessLogic::OnRestart);
    UIEventManager::RegisterClickEvent(At("btn/next"), engine::Bind(this, &SucessLogic::OnNextStage));

    const auto popUpMgr = At("PopUp")->Add<SuccessShowTimePopup>();
    // The popup is opened only for a simulated ground race. It must read the slot here, because
    // once SaveGame has run, the slot would already hold this run's times and no lap could beat
    // them.
    if (FightConsts::IsSimGroundCross(stageInfo.stageDataItem)) {
        popUpMgr->Open(stageInfo, *PlayerInfoStore::GetCurStageInfo(PlayerInfo::GetCurSaveType(),
                                                                    PlayerInfo::GetStageCount()));
    }

    const std::string title = IsDiy() ? "text_yxjieshu" : "text_shengli";
    // Every language but Chinese shares the sprite whose name ends in _en.
    const bool isChinese = PlayerInfoStore::Language() == LanguageType::Chinese;
    GuiHelper::ChangeSprite(At("Title"), AtlasConsts::fightingAtlas, isChinese ? title : title + "_en");
    At("btn/share")->SetActive(false);
    At("StarMarks")->SetActive(!IsDiy());
}

void SucessLogic::initSet() {
    SetButtonText("btn/back", LanguageId::GAME_BACKBTN);
    SetButtonText("btn/share", LanguageId::GAME_SHAREPIC);
    SetButtonText("btn/playAG", LanguageId::GAME_RESTART);
    SetButtonText("btn/next", LanguageId::GAME_NEXT);
    // Settled before Play, which passes over buttons that are inactive when it builds its
    // sequence.
    At("btn/next")->SetActive(!stageInfo.stageDataItem->nextStageId.empty());

    // Called for a DIY course too, because it also brings in the buttons. It activates its own
    // node, so hiding that node has to come afterwards.
    At<SuccessPanelAni>("effectInfo")->Play(stageInfo.doneList, IsDiy());
    if (IsDiy()) {
        At("effectInfo")->SetActive(false);
        At("effectStar")->SetActive(false);
    } else {
        SetDesContent(stageInfo.doneList);
    }
    TimeManager::RunAfterTime(recordMarkDelay, engine::Bind(this, &SucessLogic::ShowRecordMark));
    SetResult();
}

void SucessLogic::SetDesContent(const std::vector<int>& doneList) {
    const auto conditions =
        StringHelper::GetInfoList(StringHelper::SpaceAfterNumbers(stageInfo.starDescription));
    // The shortest of the three sets the number of rows: three conditions with two results fill
    // two rows, and the third keeps what the template gave it.
    const size_t count = std::min({conditions.size(), doneList.size(), SuccessPanelAni::starCount});
    for (size_t i = 0; i < count; ++i) {
        const auto row = At(fmt::format("effectInfo/Done{}", i + 1));
        GuiHelper::SetGUILabel(row->At("content"), conditions[i]);
        GuiHelper::ChangeSprite(row->At("BG"), AtlasConsts::fightingAtlas,
                                doneList[i] != 0 ? AtlasConsts::fighting_ico_jiesuan_wancheng
                                                 : AtlasConsts::fighting_ico_jiesuan_weiwanc);
    }
}

void SucessLogic::ShowRecordMark() {
    // A negative final time leaves the mark as it is in the template.
    if (stageInfo.iFinalTime >= 0) At("ResultContent/FinalTime/content1/ensureNew")->SetActive(bNewRecord);
}

// A course of the player's own making is a race without records.
void SucessLogic::SetResult() {
    // As a Cross type, a DIY course shows its collisions and its time; the line for the best
    // result is blanked below.
    const SaveGameType type = IsDiy() ? SaveGameType::Cross : PlayerInfo::GetCurSaveType();
    SetText("ResultContent/FinalTime/content0", GetResultContent0(type));
    SetText("ResultContent/FinalTime/content1", GetResultContent1(type));
    SetText("ResultContent/FinalTime/content2", IsDiy() ? "" : GetResultContent2(type));
}

std::string SucessLogic::GetResultContent0(SaveGameType type) const {
    switch (KindOf(type)) {
        case Kind::Fight:
            // With 80 left, the line reads as the label, a space and 80%.
            return Line(LanguageId::GAME_REMAININGHP, stageInfo.leftHp) + "%";
        case Kind::Collecting:
            return Line(LanguageId::GAME_COLLECTNUMBER, stageInfo.getItemNum);
        case Kind::Race:
            return Line(LanguageId::GAME_HITNUMBER, stageInfo.colliderCount);
        default:
            return {};
    }
}

std::string SucessLogic::GetResultContent1(SaveGameType type) const {
    if (KindOf(type) == Kind::None) return {};
    // Fights and collecting stages show a score here, races a formatted time.
    if (KindOf(type) != Kind::Race) return Line(LanguageId::GAME_COMPLETE, stageInfo.iFinalScore);
    return Line(LanguageId::GAME_COMPLETE, TimeHelper::FormatTime(stageInfo.iFinalTime));
}

std::string SucessLogic::GetResultContent2(SaveGameType type) const {
    const auto record = PassStageSaveInfo::GetPassInoData(PlayerInfo::GetStageData()->stageId);
    // The test for an empty list also protects the race branch, which reads the first entry.
    if (KindOf(type) == Kind::None || !record || record->passinfoitem().empty()) return {};

    if (KindOf(type) == Kind::Race) {
        // Relies on the first entry being the quickest. The run is compared as well, so it counts
        // even in a mode that is not saved: 58 seconds against a stored 60 shows 58.
        const float quickest = record->passinfoitem(0).totaltime();
        return Line(LanguageId::GAME_BEST, TimeHelper::FormatTime(std::min(stageInfo.iFinalTime, quickest)));
    }
    int bestScore = stageInfo.iFinalScore;
    // Looks through all runs, since the highest score may stand anywhere: a run of 90 against
    // stored scores of 70 and 95 shows 95.
    for (const auto& run : record->passinfoitem()) bestScore = std::max(bestScore, run.score());
    return Line(LanguageId::GAME_BEST, bestScore);
}

void SucessLogic::OnExitClick() {
    SuccessPanel::Clear();
    FightManager::Quit();
}

void SucessLogic::OnRestart() {
    SuccessPanel::Clear();
    // The pause is lifted before the stage is started again.
    FightManager::DoPause(false);
    FightManager::PlayAgain();
}

void SucessLogic::OnNextStage() {
    SuccessPanel::Clear();
    SelectLevelMgr::SetNextStage();
    // The mode is taken from the stage just won, before SetFightData is called with the next
    // stage's id, so the next stage is played in the same mode.
    PlayerInfo::SetFightData(stageInfo.stageDataItem->nextStageId, PlayerInfo::GetStageData()->Mode());
    FightManager::PlayNextStage();
}

void SucessLogic::OnScreenShots() {
    const auto file = engine::Application::PersistentFolder() / "screenshot_.png";
    // The flash starts from the capture's callback and not before it, to keep it out of the
    // picture. Its node is looked up now and held by the callback.
    UIManager::CaptureScreenshotForShare(file.string(), [flash = At("EffectBg")](const auto&, const auto&) {
        PanelHelper::ScreenShotEffect(flash, flashSeconds);
    });
}

}  // namespace game
