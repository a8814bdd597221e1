/*
 * Keeps an object's icons in step with its place on the minimap views. Showing the item merely
 * asks for icons; the next physics step makes one in each current view and from then on places it
 * every step. If the display mode moves on to other views, the icons are removed and made again
 * there. Each placement projects the object through its view's map and picks the plain icon, the
 * off-screen sprite at the rectangle's edge, or an arrow on the compass circle. A dying item with
 * a death sprite keeps its target and so goes on being placed, while other endings drop the target
 * and stop the updates.
 */
#include "game/hud/minimap/qm_mini_map_item.h"

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/tween/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/outline.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/hud/minimap/hud_mini_map.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/minimap/qm_icon_item.h"
#include "game/hud/minimap/qm_mini_map.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

const engine::ComponentType<qm_MiniMapItem> miniMapItemType("qm_MiniMapItem");

constexpr float arrowNudge = 0.1f;  // up and to the right of its place on the circle

std::shared_ptr<engine::Sprite> ReadSprite(const engine::Properties& properties, std::string_view attribute) {
    std::string name;
    return properties.Read(attribute, name) ? engine::Sprite::Find(name) : nullptr;
}

// An item that lacks a sprite keeps the one it shows.
void Place(engine::Image& image, Vec2 place, float size, const std::shared_ptr<engine::Sprite>& sprite) {
    image.GetRect().SetAnchoredPosition(place);
    image.GetRect().SetSize(Vec2(size));
    if (sprite) image.SetSprite(sprite);
}

}  // namespace

void qm_MiniMapItem::Load(const engine::Properties& properties) {
    using enum ItemEffect;
    properties.Read("graphic", GraphicPrefab);
    properties.Read("target", targetPath);
    properties.Read("offset", OffSet);
    Icon = ReadSprite(properties, "icon");
    offScreemIcon = ReadSprite(properties, "offScreenIcon");
    DeathIcon = ReadSprite(properties, "deathIcon");
    properties.Read("size", Size);
    properties.Read("offScreenSize", OffScreenSize);
    properties.Read("offScreen", OffScreen);
    properties.Read("border", BorderOffScreen);
    properties.ReadChoice("effect", m_Effect, {{"pulsing", Pulsing}, {"fade", Fade}, {"none", None}});
    properties.Read("outline", outLine);
    properties.Read("isTarget", isTarget);
}

// The icons wait for the first step, by which the object has been put in its place.
void qm_MiniMapItem::OnPhysicsStep() {
    // The exchange clears the request as it reads it, so one showing builds the icons once and not
    // at every step.
    if (std::exchange(needsIcons, false) || IsInHiddenLayout()) {
        RemoveIcons();
        CreateIcons();
    }
    for (const ItemInfo& info : itemInfos) {
        if (Target && info.graphic) UpdatePos(info);
    }
}

// An item that has been taken stays where it is, to end there.
bool qm_MiniMapItem::IsInHiddenLayout() const {
    // Icons are made only in views that are current at that moment, so the first view can speak
    // for the rest.
    return Target && !bDeath && !modelList.empty() &&
           !HudMiniMapMgr::GetMiniMap(modelList.front())->IsCurrent();
}

void qm_MiniMapItem::RemoveIcons() {
    // Both calls need the lists, RemoveIcon for the views and DestroyItem for the icons, so the
    // lists are emptied last.
    HudMiniMapMgr::RemoveIcon(iconId, modelList);
    DestroyItem(true);
    itemInfos.clear();
    modelList.clear();
}

void qm_MiniMapItem::CreateIcons() {
    bDeath = false;
    if (HudMiniMapMgr::MapUIRootDic.empty()) {
        // The target stays null on this path, and the item waits without icons until it is shown
        // again.
        return Logger::Log("You need a MiniMap in scene for use MiniMap Items.");
    }
    Target = GetNode().At(targetPath);
    for (const auto& [mode, rectRoot] : HudMiniMapMgr::MapUIRootDic) {
        if (HudMiniMapMgr::GetMiniMap(mode)->IsCurrent()) CreateIcon(mode, rectRoot);
    }
}

void qm_MiniMapItem::CreateIcon(MiniMapModel mode, const engine::Ref<engine::Rect>& rectRoot) {
    const auto icon = SceneHelper::InstantiateToParent(GraphicPrefab, rectRoot->GetNode().At("MinimapItems"),
                                                       fmt::format("Items{}", iconId));
    if (outLine) icon->Add<engine::Outline>();
    if (m_Effect != ItemEffect::None) {
        icon->Get<engine::Animator>()->Trigger(m_Effect == ItemEffect::Pulsing ? "Pulsing" : "Fade");
    }
    // The prefab is expected to carry an Image and a qm_IconItem, and an Animator as well when an
    // effect is chosen.
    const auto cacheItem = icon->Get<qm_IconItem>();
    cacheItem->SetMiniMapItem(this);
    cacheItem->SetModel(mode);
    modelList.push_back(mode);
    itemInfos.push_back(
        {icon->Get<engine::Image>(), rectRoot, cacheItem, mode, HudMiniMapMgr::GetMiniMap(mode)->Map()});
}

void qm_MiniMapItem::UpdatePos(const ItemInfo& info) {
    const Vec3 position = Target->Position();
    // The object's own height is dropped before projecting, because a perspective camera would
    // push a high object outwards from its spot on the ground.
    const Vec2 truePlace = info.map->ToMap(Vec3(position.x, 0, position.z) + OffSet);
    const Vec2 edge = info.rectRoot->Size() / 2.0f - BorderOffScreen;
    // On a map of 200 by 200 with a border of 0.01, the place (150, 20) becomes (99.99, 20). With
    // OffScreen unset nothing is clamped, so the comparison below never finds the icon on the
    // edge.
    const Vec2 place = OffScreen ? glm::clamp(truePlace, -edge, edge) : truePlace;

    if (!info.map->useCompassRotation) {
        const bool isOnEdge = place != truePlace;
        return isOnEdge ? Place(*info.graphic, place, OffScreenSize, offScreemIcon) : ShowOnMap(info, place);
    }
    const float radius = info.map->CompassSize / 2;
    // A compass of 103 has a radius of 51.5. A place at (60, 80) is 100 away, so its arrow goes to
    // (30.9, 41.2) plus the nudge. With a positive radius, the test also keeps a zero vector from
    // being normalized. With several compass views, outScreen holds the answer of the last one
    // updated.
    outScreen = glm::length(truePlace) >= radius;
    if (!outScreen) return ShowOnMap(info, place);
    ShowAsArrow(info, glm::normalize(truePlace) * radius + arrowNudge);
}

void qm_MiniMapItem::ShowOnMap(const ItemInfo& info, Vec2 place) const {
    Place(*info.graphic, place, Size, bDeath ? DeathIcon : Icon);
    if (isTarget) info.graphic->GetNode().SetLocalEuler(Vec3(0));
}

// The sprite of an arrow points up.
void qm_MiniMapItem::ShowAsArrow(const ItemInfo& info, Vec2 place) const {
    Place(*info.graphic, place, OffScreenSize, offScreemIcon);
    info.graphic->SetColor(engine::colors::white);
    const Vec2 outward = place - Vec2(HudMiniMapMgr::GetIconTargetPosition(info.mode));
    // An angle of zero points right while the sprite points up, so a quarter turn is taken off: an
    // object straight above gets 0 and one to the right gets -90.
    info.graphic->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(outward.y, outward.x)) - 90});
}

void qm_MiniMapItem::DestroyItem(bool inmediate) {
    // This also cancels icons that were asked for but not yet made, so an item destroyed before
    // its first physics step gets none.
    needsIcons = false;
    // Playing a death takes both a gradual end and a death sprite. Without the sprite the icons
    // still end gradually, but they are no longer moved.
    bDeath = !inmediate && DeathIcon;
    if (!bDeath) Target = nullptr;
    for (const ItemInfo& info : itemInfos) {
        if (!info.cacheItem) continue;
        bDeath ? info.cacheItem->DestroyIcon(false, DeathIcon) : info.cacheItem->DestroyIcon(inmediate);
    }
}

void qm_MiniMapItem::ActivateLastIcon(bool active) {
    if (itemInfos.empty() || !itemInfos.back().cacheItem) return Logger::Log("This item has no icon");
    itemInfos.back().cacheItem->GetNode().SetActive(active);
}

}  // namespace game
