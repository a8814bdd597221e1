/*
 * Puts a number on a copy of a template and plays it through in a chain: grow and rise, then fade,
 * then destroy the node. Each stage starts the next by a callback, so the caller has nothing to
 * clean up.
 */
#include "game/hud/widgets/score_tip.h"

#include <fmt/format.h>

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/app/time_manager.h"

namespace game {

namespace {

namespace tween = engine::tween;

constexpr float poppedScale = 1.4f;
constexpr float popSeconds = 0.2f;
constexpr float riseSeconds = 0.3f;
constexpr float fadeSeconds = 1;

}  // namespace

engine::Ref<ScoreTip> ScoreTip::CreateNew(const engine::Ref<engine::Node>& mould, int num,
                                          const engine::Vec3& position) {
    if (!mould) return {};
    // Placed before PopUp, because the rise is measured from where the node stands then.
    mould->Get<engine::Rect>()->SetAnchoredPosition(engine::Vec2(position));
    auto tip = mould->Add<ScoreTip>();
    tip->PopUp(num);
    return tip;
}

void ScoreTip::PopUp(int num) {
    // Only numbers from 1 up need a plus: 5 gives "+5 !", 0 gives "0 !" and -5 gives "-5 !".
    SetText("Num", fmt::format("{}{} !", num < 1 ? "" : "+", num));
    Active(true);

    // It rises by the height of its number, which keeps the distance in step with the layout's scale.
    engine::Node& node = GetNode();
    const float rise = At<engine::Rect>("Num")->Size().y;
    tween::Scale(node, engine::Vec3(poppedScale), popSeconds).SetEase(engine::Ease::OutCirc).OnRealTime();
    // The fade hangs on the rise because it outlasts the growth, 0.3 against 0.2 seconds.
    tween::MoveLocalY(node, node.LocalPosition().y + rise, riseSeconds)
        .SetEase(engine::Ease::OutCirc)
        .OnRealTime()
        .OnComplete(engine::Bind(this, &ScoreTip::FadeAway));
}

void ScoreTip::FadeAway() {
    tween::Fade(*At<engine::Text>("Num"), 0, fadeSeconds).SetEase(engine::Ease::InQuad).OnRealTime();
    TimeManager::RunAfterTime(fadeSeconds, engine::Bind(this, [this] { GetNode().Destroy(); }));
}

}  // namespace game
