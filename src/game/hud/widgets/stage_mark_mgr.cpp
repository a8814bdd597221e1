/*
 * Shows the stage's goal for 2.5 seconds, then hides it and only then binds the click, so an early
 * click cannot toggle the message.
 */
#include "game/hud/widgets/stage_mark_mgr.h"

#include "game/core/app/time_manager.h"
#include "game/core/helpers/string_helper.h"

namespace game {

namespace {

constexpr float introductionSeconds = 2.5f;

}  // namespace

void StageMarkMgr::Init(const std::string& mark) {
    SetText("Msg/Content", StringHelper::SpaceAfterNumbers(mark));
    TimeManager::RunAfterTime(introductionSeconds, engine::Bind(this, &StageMarkMgr::EndIntroduction));
}

void StageMarkMgr::EndIntroduction() {
    Show(false);
    BindClick("", &StageMarkMgr::Toggle);
}

}  // namespace game
