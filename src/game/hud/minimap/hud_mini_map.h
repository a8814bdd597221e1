#pragma once

#include <map>

#include "engine/scene/node.h"
#include "game/data/play/play_mode.h"
#include "game/hud/minimap/mini_map_model.h"

namespace game {

class qm_MiniMap;

// One view of the minimap. It keeps the two nodes that its map follows on the craft.
class HudMiniMap : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    static constexpr int noIndex = -1;

    void OnInit(MiniMapModel viewModel);
    void SetMinimapType(PlayMode mode);
    void SetCenterPos(const Vec3& vpos);
    void Show(bool b);

    // Whether this view belongs to the current display mode.
    bool IsCurrent() const;
    const engine::Ref<qm_MiniMap>& Map() const { return qm_minimap; }

    // A table of places on the map by icon id. Ids that count up from 0 form a chain, as a course's would.
    void AddIcon(int iconId, const Vec3& iconPos);
    void ChangeIconValue(int iconId, const Vec3& iconPos);
    void RemoveIcon(int iconId) { iconInfoList.erase(iconId); }
    Vec3 GetIconValue(int iconId) const;
    int GetIconIndex(int iconId) const;
    // The place of the icon before that one.
    Vec3 GetPreIcon(int nowId) const;

    Vec3 iconTargetPosition{0};  // the arrows of objects beyond the map point away from here

    void OnDestroyed() override;

private:
    void UpdateIconPos();

    MiniMapModel model = MiniMapModel::Normal;
    engine::Ref<qm_MiniMap> qm_minimap;
    engine::Ref<engine::Node> targetGo;
    engine::Ref<engine::Node> targetRotation;
    PlayMode fightType = PlayMode::None;
    Vec3 vCenterPos{0};
    int runTimeTaskId = 0;

    std::map<int, Vec3> iconInfoList;
    Vec3 orgPos{0};  // the chain's last link runs from here to endPos
    Vec3 endPos{0};
    int lineId = 0;
};

}  // namespace game
