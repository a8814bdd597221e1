#pragma once

#include <map>
#include <vector>

#include "game/core/ui/layouts.h"
#include "game/data/play/play_mode.h"
#include "game/hud/minimap/mini_map_model.h"

namespace engine {
class Camera;
class Rect;
}  // namespace engine

namespace game {

class HudMiniMap;

// The minimap, which comes with the first scene and lasts for the whole run. It has three views, one for the
// normal layout and one for each eye. While there is no minimap these functions do nothing or answer zero.
class HudMiniMapMgr : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    // Finds the minimap and sets it up on first use.
    static engine::Ref<HudMiniMapMgr> GetInstance();
    static engine::Ref<HudMiniMap> GetMiniMap(MiniMapModel mode);

    // While it is shown, the minimap follows the display mode.
    static void Show(bool bshow);
    static void SetMinimapType(PlayMode fightType);
    // Where the map of a race stays. In other play modes it follows the craft.
    static void SetCenterPos(const Vec3& vpos);

    // The icon table of a view; see HudMiniMap.
    static void AddIcon(int iconId, const Vec3& iconPos, MiniMapModel mapModel);
    static void ChangeIconValue(int iconId, const Vec3& iconPos, MiniMapModel mapModel);
    static void RemoveIcon(int iconId, const std::vector<MiniMapModel>& modelList);
    static Vec3 GetIconValue(int iconId, MiniMapModel mapModel);
    static int GetIconIndex(int iconId, MiniMapModel mapModel);
    static Vec3 GetPreIcon(int nowId, MiniMapModel mapModel);
    static void SetIconTargetPosition(MiniMapModel mapModel, const Vec3& vt);
    static Vec3 GetIconTargetPosition(MiniMapModel mapModel);

    // A view enters itself here when it is first shown.
    static inline std::map<MiniMapModel, engine::Ref<engine::Camera>> MiniMapCameraDic;
    static inline std::map<MiniMapModel, engine::Ref<engine::Rect>> MapUIRootDic;

private:
    void Init();

    static inline engine::Ref<HudMiniMapMgr> instance;

    Layouts layouts;
    std::map<MiniMapModel, engine::Ref<HudMiniMap>> views;
    bool isShown = false;
};

}  // namespace game
