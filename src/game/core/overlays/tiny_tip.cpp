/*
 * Runs a timed tip: the message appears on the copies of the current display mode, is held for the
 * given time, rises on a real-time tween, and is then hidden and put back at its starting height.
 */
#include "game/core/overlays/tiny_tip.h"

#include "engine/tween/node_tweens.h"
#include "game/core/app/time_manager.h"

namespace game {
namespace {

constexpr float riseSeconds = 0.5f;
constexpr float riseToHeight = 600;  // in the world, where the screen's top edge is at 320

}  // namespace

void TinyTip::Show(const std::string& msg, float time) {
    Active(true);
    copies.ForCurrent(&TinyTipLogic::Show, msg, time);
    copies.ShowCurrent();
}

void TinyTip::TinyTipLogic::Show(const std::string& msg, float time) {
    // Resets first: a rise still running from the last tip is stopped and y returns to 0.
    OnTweenEnd();
    Active(true);
    SetText("Content", msg);
    TimeManager::RunAfterTime(time, engine::Bind(this, &TinyTipLogic::TweenStart));
}

void TinyTip::TinyTipLogic::TweenStart() {
    engine::tween::MoveY(GetNode(), riseToHeight, riseSeconds)
        .OnRealTime()
        .OnComplete(engine::Bind(this, &TinyTipLogic::OnTweenEnd));
}

void TinyTip::TinyTipLogic::OnTweenEnd() {
    Active(false);
    engine::Tween::KillOf(GetNode());
    GetNode().SetLocalPosition({GetNode().LocalPosition().x, 0, 0});
}

}  // namespace game
