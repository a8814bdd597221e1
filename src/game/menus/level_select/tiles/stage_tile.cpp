/*
 * Drives one stage's tile, from its number, lock and stars to the card that opens when it is
 * chosen. Init looks up the stage's row and keeps the card; the later calls depend on them, so it
 * has to come first. SetStatus then applies the lock and the saved stars through the virtual
 * functions. A click ends in OpenStageInfo, which hands the card a fresh record made from the row
 * and the current lock.
 */
#include "game/menus/level_select/tiles/stage_tile.h"

#include "engine/ui/widgets/toggle.h"
#include "game/core/app/time_manager.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_data.h"
#include "game/menus/level_select/stage_info_mgr.h"
#include "game/menus/level_select/star_row.h"

namespace game {
namespace {

constexpr float selfOpenSeconds = 0.2f;  // so that the list is seen first

StageInfo RecordOf(const Row<StageDataItem>& stage, bool locked) {
    StageInfo record(stage);
    record.Set(locked);
    return record;
}

}  // namespace

void StageTile::Init(const std::string& ID, engine::Ref<StageInfoMgr> card, EntranceType eType, bool firstOne,
                     int index) {
    ItemData = StageDataMgr::GetDataItemById(ID);
    stageInfoMgr = std::move(card);
    entranceType = eType;
    curIndex = index;
    InitFace();
    BindClick("Lock", &StageTile::OnLockBtnClick);

    if (!firstOne) return;
    TimeManager::RunAfterTime(selfOpenSeconds, engine::Bind(this, [this] {
                                  if (!stageInfoMgr->Stage())
                                      OpenStageInfo();  // unless the player was quicker
                              }));
}

void StageTile::InitFace() {
    GuiHelper::ChangeSprite(At("content"), AtlasConsts::stageSelectAtlas, fmt::format("shuzi_{}", curIndex));
}

void StageTile::SetStatus(bool locked, int istarCount) {
    SetLock(locked);
    Face()->At("StarMarks")->SetActive(!locked);
    // Comes after SetLock, which turns the stars on for an unlocked tile: with no saved star they
    // have to go off again.
    ShowSavedStars(istarCount);
}

void StageTile::SetLock(bool locked) {
    bLock = locked;
    At("Lock")->SetActive(locked);
    At("Stars")->SetActive(!locked);
    // A stage named "3" reads "03" here.
    if (locked) SetText("Lock/content", "0" + ItemData->stageName);
}

void StageTile::ShowSavedStars(int count) {
    Face()->At("Stars")->SetActive(count != 0);
    SetStarsCount(count);
}

void StageTile::SetStarsCount(int iCount) {
    LightStars(*Face()->At("Stars"), iCount);
}

void StageTile::OnLockBtnClick() {
    UIManager::ShowTip(LockTip());
}

std::string StageTile::LockTip() const {
    // The first stage has no earlier one to name, so it gets a fixed text.
    if (bLock && ItemData->stageId == FirstStageId()) return "Coming soon!";
    // With the base's PreviousStageName, the tile at index 4 puts "03" into the translated text.
    return fmt::format(fmt::runtime(LanguageDataMgr::GetLanguageTxt(LanguageId::STAGE_SELECT_TIPS)),
                       "0" + PreviousStageName());
}

engine::Toggle& StageTile::GetToggle() const {
    return *At<engine::Toggle>("");
}

void StageTile::ResetListeners() {
    GetToggle().changed.Clear();
}

void StageTile::OnBGBtnClick() {
    GameHelper::PlayeUIBtnAudio();
    OpenStageInfo();
}

void StageTile::OpenStageInfo() {
    stageInfoMgr->SetData(RecordOf(ItemData, bLock), entranceType, curIndex);
    stageInfoMgr->Show(true);
}

void StageTile::FillCard() {
    stageInfoMgr->Fill(RecordOf(ItemData, bLock), entranceType, curIndex);
    stageInfoMgr->Show(true);
}

bool StageTile::IsOnCard() const {
    return stageInfoMgr->Stage() == ItemData;
}

}  // namespace game
