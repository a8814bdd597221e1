/*
 * Handles the look of one minimap icon: its removal, its race line and its info label. Both
 * DestroyIcon forms either destroy the node at once or let LingerAs swap the sprite and set the
 * delayed end.
 */
#include "game/hud/minimap/qm_icon_item.h"

#include "engine/assets/properties.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/tween/animator.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/play/player_info.h"

namespace game {

namespace {

const engine::ComponentType<qm_IconItem> iconItemType("qm_IconItem");

constexpr float pulseSize = 15;
constexpr float pulseSeconds = 0.5f;
constexpr int pulseLoops = 10;

}  // namespace

void qm_IconItem::Load(const engine::Properties& properties) {
    if (std::string name; properties.Read("deathIcon", name)) DeathIcon = engine::Sprite::Find(name);
    properties.Read("destroyIn", DestroyIn);
}

// On the map of a race an icon may carry a line to the next one, which starts out as nothing.
void qm_IconItem::OnShown() {
    if (PlayerInfo::GetCurPlayMode() != PlayMode::CrossingMode) return;
    // Replaces whatever points there were, so a line that is shown again starts over with both
    // ends at zero.
    if (const auto line = GetNode().Get<engine::LineRenderer>()) line->points.assign(2, engine::Vec3(0));
}

void qm_IconItem::DestroyIcon(bool inmediate) {
    // An icon without a death sprite has nothing to show, so it goes at once even when not asked
    // to.
    if (inmediate || !DeathIcon) return GetNode().Destroy();
    LingerAs(DeathIcon);
}

void qm_IconItem::DestroyIcon(bool inmediate, const SpritePtr& death) {
    if (inmediate) return GetNode().Destroy();
    LingerAs(death);
    // Ten loops of half a second take at least 5 seconds, longer than the default `DestroyIn` of
    // 2, so by default the pulse lasts until the node goes.
    engine::tween::Resize(*GetNode().Get<engine::Rect>(), engine::Vec2(pulseSize), pulseSeconds)
        .SetLoops(pulseLoops, engine::Tween::Loop::BackAndForth);
}

void qm_IconItem::LingerAs(const SpritePtr& death) {
    const auto image = GetNode().Get<engine::Image>();
    image->SetSprite(death);
    // The radar sweep may have left the image half transparent, which would carry over to the new
    // sprite.
    image->SetColor(engine::colors::white);
    GetNode().DestroyAfter(DestroyIn);
}

void qm_IconItem::GetInfoItem(std::string info) {
    GetNode().At<engine::Text>("Info")->SetText(std::move(info));
}

void qm_IconItem::InfoItem() {
    // `open` starts out false, so the first call triggers OpenInfo and the second CloseInfo.
    open = !open;
    GetNode().Get<engine::Animator>()->Trigger(open ? "OpenInfo" : "CloseInfo");
}

}  // namespace game
