#pragma once

#include "game/stage/combat/bullets/normal_bullet.h"

namespace game {

// A drone's shot. It has no effect of its own: the HUD shows where it struck the craft.
class NpcBullet : public NormalBullet {
private:
    void OnHit(engine::Node& other) override;
};

}  // namespace game
