/*
 * Shows a countdown on up to two boards. OnShown gathers the boards and resets their dials.
 * UpdateTime can then be called each frame, because it writes the number and starts a pulse only
 * when the number has changed.
 */
#include "game/stage/props/gift_time_item.h"

#include <utility>

#include "engine/render/models/mesh_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/text/text_3d.h"

namespace game {

using engine::Tween;

namespace {

constexpr float swollenScale = 1.05f;
constexpr float swellSeconds = 0.4f;
constexpr float runDownSeconds = 0.5f;

}  // namespace

void GiftTimeItem::OnShown() {
    boards.clear();
    for (const char* path : {"TimeCount/front", "TimeCount/back"}) {
        const auto side = GetNode().Find(path);
        // A side that lacks either child is left out whole, so the loops below can use both
        // references unchecked.
        if (!side || !side->Find("Time") || !side->Find("BG")) continue;
        boards.push_back({side->At<engine::Text3D>("Time"), side->At<engine::MeshRenderer>("BG")});
    }
    shownSeconds.reset();
    ResetDials();
}

void GiftTimeItem::UpdateTime(int seconds) {
    // The new number is stored and the old one compared in one step. An empty shownSeconds equals
    // no number, so the first call after OnShown gets through.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    for (const Board& board : boards) board.number->SetText(std::to_string(seconds));
    Pulse();
}

// The first number lasts only for what is left of its second, so a pulse may cut the last one short.
void GiftTimeItem::Pulse() {
    // The previous pulse is brought to its end first, so that two never drive the same dials.
    Tween::CompleteOf(*this);
    Tween pulse = Tween::Sequence(*this);
    for (const Board& board : boards) {
        pulse.Insert(0,
                     engine::tween::Scale(board.dial->GetNode(), engine::Vec3(swollenScale), swellSeconds));
    }
    const auto setProgress = engine::Bind(this, &GiftTimeItem::SetDialProgress);
    // The swelling starts on all boards at 0 and the run-down follows it, 0.4 + 0.5 = 0.9 seconds
    // in all, which fits between two numbers.
    pulse.Append(Tween::To(
        *this, [] { return 1.0f; }, setProgress, 0.0f, runDownSeconds));
    pulse.OnComplete(engine::Bind(this, &GiftTimeItem::ResetDials));
}

void GiftTimeItem::SetDialProgress(float progress) {
    for (const Board& board : boards) board.dial->material.SetFloat("_Progress", progress);
}

void GiftTimeItem::ResetDials() {
    for (const Board& board : boards) board.dial->GetNode().SetLocalScale(engine::Vec3(0));
    SetDialProgress(1);
}

}  // namespace game
