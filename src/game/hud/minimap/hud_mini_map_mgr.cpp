/*
 * Finds the minimap node in the scene, gives each of its views a HudMiniMap, and passes static
 * calls on to them. GetInstance must have succeeded before the other functions have an effect,
 * because they test `instance` without creating it. Mode, centre and visibility are handled for
 * the minimap as a whole, while the icon functions go through GetMiniMap to the view the caller
 * names.
 */
#include "game/hud/minimap/hud_mini_map_mgr.h"

#include "engine/scene/component_types.h"
#include "game/core/helpers/logger.h"
#include "game/core/ui/ui_manager.h"
#include "game/hud/minimap/hud_mini_map.h"

namespace game {

using engine::Ref;
using engine::Vec3;

namespace {

// The manager is fetched from the scene's node and not added by this code, so the type is
// registered under its name.
const engine::ComponentType<HudMiniMapMgr> hudMiniMapMgrType("HudMiniMapMgr");

constexpr auto minimapPath = "/UIRoot/HudMiniMap";

}  // namespace

Ref<HudMiniMapMgr> HudMiniMapMgr::GetInstance() {
    if (instance) return instance;
    const auto minimap = engine::Node::FindShown(minimapPath);
    if (!minimap) {
        Logger::LogError("The minimap object cannot be found");
        // `instance` stays empty here, so the next call searches again.
        return {};
    }
    instance = minimap->Get<HudMiniMapMgr>();
    instance->Init();
    return instance;
}

void HudMiniMapMgr::Init() {
    layouts = Layouts(GetNode());
    for (const MiniMapModel model : allMiniMapModels) {
        views[model] = layouts.Root(static_cast<UILogicType>(model))->Add<HudMiniMap>();
        views[model]->OnInit(model);
    }
    layouts.ShowCurrent();
    // The layout can be switched in a paused flight.
    UIManager::PushUIRefreshAction(engine::Bind(this, [this] { Show(isShown); }));
}

Ref<HudMiniMap> HudMiniMapMgr::GetMiniMap(MiniMapModel mode) {
    // Tested with contains first, because operator[] on a map would insert an empty view for an
    // unknown key.
    return instance && instance->views.contains(mode) ? instance->views[mode] : nullptr;
}

void HudMiniMapMgr::Show(bool bshow) {
    if (!instance) return;
    // Remembered so that the refresh action from Init can repeat the last request after a layout
    // switch.
    instance->isShown = bshow;
    const Layouts& layouts = instance->layouts;
    if (!bshow) {
        // Hiding switches off the layout roots without calling the views, so their icon tables
        // last until the next show.
        layouts.Root(UILogicType::NormalPart)->SetActive(false);
        layouts.GoggleRoot()->SetActive(false);
        return;
    }
    layouts.ShowCurrent();
    for (const auto& [model, view] : instance->views) {
        // Showing a view empties its icon table, so icons have to be added after this call.
        if (view->IsCurrent()) view->Show(true);
    }
}

void HudMiniMapMgr::SetMinimapType(PlayMode fightType) {
    if (!instance) return;
    // The views of the other layouts are set too, so they have the right mode when the display
    // switches to them.
    for (const auto& [model, view] : instance->views) view->SetMinimapType(fightType);
}

void HudMiniMapMgr::SetCenterPos(const Vec3& vpos) {
    if (!instance) return;
    for (const auto& [model, view] : instance->views) view->SetCenterPos(vpos);
}

void HudMiniMapMgr::AddIcon(int iconId, const Vec3& iconPos, MiniMapModel mapModel) {
    if (const auto view = GetMiniMap(mapModel)) view->AddIcon(iconId, iconPos);
}

void HudMiniMapMgr::ChangeIconValue(int iconId, const Vec3& iconPos, MiniMapModel mapModel) {
    if (const auto view = GetMiniMap(mapModel)) view->ChangeIconValue(iconId, iconPos);
}

void HudMiniMapMgr::RemoveIcon(int iconId, const std::vector<MiniMapModel>& modelList) {
    for (const MiniMapModel model : modelList) {
        if (const auto view = GetMiniMap(model)) view->RemoveIcon(iconId);
    }
}

Vec3 HudMiniMapMgr::GetIconValue(int iconId, MiniMapModel mapModel) {
    const auto view = GetMiniMap(mapModel);
    return view ? view->GetIconValue(iconId) : Vec3(0);
}

int HudMiniMapMgr::GetIconIndex(int iconId, MiniMapModel mapModel) {
    const auto view = GetMiniMap(mapModel);
    // A missing view answers like a missing icon. Zero would not do, as it is the index of the
    // first icon.
    return view ? view->GetIconIndex(iconId) : HudMiniMap::noIndex;
}

Vec3 HudMiniMapMgr::GetPreIcon(int nowId, MiniMapModel mapModel) {
    const auto view = GetMiniMap(mapModel);
    return view ? view->GetPreIcon(nowId) : Vec3(0);
}

void HudMiniMapMgr::SetIconTargetPosition(MiniMapModel mapModel, const Vec3& vt) {
    if (const auto view = GetMiniMap(mapModel)) view->iconTargetPosition = vt;
}

Vec3 HudMiniMapMgr::GetIconTargetPosition(MiniMapModel mapModel) {
    const auto view = GetMiniMap(mapModel);
    return view ? view->iconTargetPosition : Vec3(0);
}

}  // namespace game
