/*
 * Runs a record button that exists once for each UILogicType. All copies share one curState, and a
 * click updates the icon and the blinking mark in every copy, so they agree whichever layout is on
 * show.
 */
#include "game/data/replay/replay_manager.h"

#include "engine/ui/ui_tweens.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/profile/player_info_store.h"

namespace game {

namespace {

constexpr float blinkFadeSeconds = 0.2f;

void AddFadeAction(engine::Image& image) {
    // One round lasts 0.4 seconds, 0.2 out and 0.2 in. It ends at full opacity, so the rounds join
    // without a jump.
    engine::Tween::Sequence(image)
        .Append(engine::tween::Fade(image, 0, blinkFadeSeconds))
        .Append(engine::tween::Fade(image, 1, blinkFadeSeconds))
        .SetLoops(engine::Tween::forever);
}

}  // namespace

void ReplayManager::OnInit(const engine::Ref<engine::Node>& newGo) {
    instance = newGo->Add<ReplayManager>();
    instance->InitElements();
}

void ReplayManager::InitElements() {
    // Has to come first, since the loop, ShowAction and UpdateBtnIcon all find their nodes through
    // it.
    layouts = Layouts(GetNode());
    for (const UILogicType type : allLogicTypes) {
        const auto copy = layouts.Root(type);
        UIEventManager::RegisterClickEvent(copy->At("Button"),
                                           engine::Bind(this, &ReplayManager::OnRecordPlayBtnClick));
        // Started once for each copy. Clicks only show or hide the node, so they do not stack
        // further tweens on it.
        AddFadeAction(*copy->At<engine::Image>("Action"));
    }
    ShowAction(false);
    RefreshUI();
    FollowDisplayMode(engine::Bind(this, &ReplayManager::RefreshUI));
    Active(PlayerInfoStore::canReplay());
}

void ReplayManager::OnRecordPlayBtnClick() {
    GameHelper::PlayeUIBtnAudio();
    // Any state other than STARTED leads to STARTED, so the first click starts whatever the
    // initial state is.
    curState = curState == RecordState::STARTED ? RecordState::STOPED : RecordState::STARTED;
    UpdateBtnIcon();
    ShowAction(curState == RecordState::STARTED);
}

void ReplayManager::ShowAction(bool show) {
    for (const UILogicType type : allLogicTypes) layouts.Root(type)->At("Action")->SetActive(show);
}

void ReplayManager::UpdateBtnIcon() {
    const auto sprite =
        curState == RecordState::STARTED ? AtlasConsts::common_btn_rec_2 : AtlasConsts::common_btn_rec_1;
    for (const UILogicType type : allLogicTypes) {
        GuiHelper::ChangeSprite(layouts.Root(type)->At("Button"), AtlasConsts::commonAtlas, sprite);
    }
}

}  // namespace game
