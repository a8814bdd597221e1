#pragma once

#include "engine/scene/component.h"
#include "game/data/play/play_mode.h"

namespace game {

// The minimap. While there is none, its operations do nothing.
class HudMiniMapMgr : public engine::Component {
public:
    static engine::Ref<HudMiniMapMgr> GetInstance() { return {}; }
    static void Show(bool /*bshow*/) {}
    static void SetMinimapType(PlayMode /*fightType*/) {}
    static void SetCenterPos(const engine::Vec3& /*vpos*/) {}
};

}  // namespace game
