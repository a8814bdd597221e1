#pragma once

#include "engine/scene/node.h"

namespace game {

// The mark at the edge of the HUD that points to a checkpoint.
class CpMarkGo : public engine::Component {
public:
    void Show(bool /*show*/) {}
    void UpdatePos(const engine::Ref<engine::Camera>& /*camera*/,
                   const engine::Ref<engine::Node>& /*target*/) {}
};

}  // namespace game
