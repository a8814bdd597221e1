#pragma once

#include "engine/scene/component.h"

namespace game {

// The minimap. While there is none, its operations do nothing.
class HudMiniMapMgr : public engine::Component {
public:
    static engine::Ref<HudMiniMapMgr> GetInstance() { return {}; }
    static void Show(bool /*bshow*/) {}
};

}  // namespace game
