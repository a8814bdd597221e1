/*
 * Runs the connection guide's three pages. Arrow clicks come in through the handlers that Init
 * registers, and swipes come from the strip, but both end in LeftClick or RightClick. TurnTo then
 * decides whether the page may change, and the strip slides only if it agrees. That keeps index
 * and the position of the strip in step.
 */
#include "game/stage/teaching/teach_conect.h"

#include <fmt/format.h>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/stages/guide_data.h"
#include "game/data/texts/description_data.h"
#include "game/data/texts/language_id.h"
#include "game/hud/panels/pause_panel.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/stage/teaching/teach_content_drag.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {

void TeachConect::Init(const std::vector<Row<GuideDataItem>>& pages) {
    teachConnectDrag = At("Bg/Content")->Add<TeachContentDrag>();
    teachConnectDrag->Init(*this);

    UIEventManager::RegisterClickEvent(At("Left/touchrect"), engine::Bind(this, &TeachConect::LeftClick));
    UIEventManager::RegisterClickEvent(At("Right/touchrect"), engine::Bind(this, &TeachConect::RightClick));
    UIEventManager::RegisterClickEvent(At("PauseBtn/touchrect"), &OnPauseClick);
    At<engine::Button>("Bg/Content/Grid2/ExitBtn")->clicked.Add(&OnExitClick);

    for (int page = 0; page < pageCount; ++page) {
        // at() throws if there are fewer than three rows; further rows are not read.
        const std::string text = DescriptionDataMgr::GetDescritionById(pages.at(page)->descId);
        // The line break is passed as an argument, so each "{}" in the table's text becomes a new
        // line.
        SetText(fmt::format("Bg/Content/Grid{}/Text", page), fmt::format(fmt::runtime(text), "\n"));
    }
    SetButtonText("Bg/Content/Grid2/ExitBtn", LanguageId::TEACH_GONOW);
    SetText("Title", LanguageId::TEACH_CONNECTIONTITLE);
    At("PauseBtn")->SetActive(false);
    ShowPlace();
}

void TeachConect::LeftClick() {
    if (TurnTo(index - 1)) teachConnectDrag->LeftDrag();
}

void TeachConect::RightClick() {
    if (TurnTo(index + 1)) teachConnectDrag->RightDrag();
}

// The sound plays even if the turn is refused. A swipe can ask for a page beyond either end, such
// as -1 from the first page, although the arrow there is hidden. A turn during a slide is refused
// because the strip would ignore it and index would run ahead.
bool TeachConect::TurnTo(int page) {
    GameHelper::PlayeUIBtnAudio();
    if (page < 0 || page >= pageCount || teachConnectDrag->IsMoving()) return false;
    index = page;
    ShowPlace();
    return true;
}

void TeachConect::ShowPlace() {
    At("Left")->SetActive(index > 0);
    At("Right")->SetActive(index < pageCount - 1);
    // The toggles are numbered from 1, so page 0 lights Toggle1.
    At<engine::Toggle>(fmt::format("ToggleGroup/Toggle{}", index + 1))->SetOn(true);
}

void TeachConect::OnPauseClick() {
    PausePanel::Open(PlayMode::ConnectDeviceTeachingMode);
}

void TeachConect::OnExitClick() {
    GameHelper::PlayeUIBtnAudio();
    TeachingPanel::Clear();
    PlayerLocalDataMgr::SaveData();
    InitCtrlMgr::InitInstance();
    InitCtrlMgr::Open();
}

}  // namespace game
