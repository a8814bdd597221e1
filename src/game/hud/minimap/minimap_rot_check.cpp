/*
 * Reacts to icons entering and leaving the sweep's trigger by changing the colour of their image.
 * Both handlers go through Touch, which filters out other objects and leaves the accepted icon's
 * image in `imgCol`, where BlankLastIcon finds it later.
 */
#include "game/hud/minimap/minimap_rot_check.h"

#include "engine/ui/events/trigger_2d.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/minimap/qm_icon_item.h"
#include "game/hud/minimap/qm_mini_map_item.h"

namespace game {

namespace {

const engine::ComponentType<MinimapRotCheck> rotCheckType("MinimapRotCheck");

constexpr float litSeconds = 0.5f;
constexpr engine::Color dim{1, 1, 1, 0.5f};

}  // namespace

void MinimapRotCheck::OnAdded() {
    const auto trigger = GetNode().Get<engine::Trigger2D>();
    trigger->entered.Add(this, &MinimapRotCheck::OnIconEnter);
    trigger->left.Add(this, &MinimapRotCheck::OnIconExit);
}

bool MinimapRotCheck::Touch(engine::Trigger2D& other) {
    const auto icon = other.GetNode().Get<qm_IconItem>();
    const auto item = icon ? icon->GetMinimaoItem() : nullptr;
    // Returning before `imgCol` is assigned keeps the icon touched before as the last one.
    if (!item || item->IsOutScreen()) return false;
    imgCol = other.GetNode().Get<engine::Image>();
    return true;
}

void MinimapRotCheck::OnIconEnter(engine::Trigger2D& other) {
    if (!Touch(other)) return;
    imgCol->SetColor(engine::colors::white);
    engine::tween::Fade(*imgCol, 1, litSeconds);
}

void MinimapRotCheck::OnIconExit(engine::Trigger2D& other) {
    if (!Touch(other)) return;
    // The fade from OnIconEnter may still be running and would overwrite the dim colour, so it is
    // ended first.
    engine::Tween::KillOf(*imgCol);
    imgCol->SetColor(dim);
}

engine::Routine MinimapRotCheck::BlankLastIcon() {
    // Nothing may have been touched yet, in which case there is just the wait.
    if (imgCol) imgCol->SetAlpha(0);
    co_await engine::Seconds(litSeconds);
}

}  // namespace game
