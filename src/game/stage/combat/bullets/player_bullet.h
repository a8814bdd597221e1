#pragma once

#include "game/stage/combat/bullets/normal_bullet.h"

namespace game {

// A bullet of the craft's guns.
class PlayerBullet : public NormalBullet {
private:
    void OnHit(engine::Node& other) override {
        NormalBullet::OnHit(other);
        HurtIfDrone(other);
    }
};

}  // namespace game
