#pragma once

#include "game/data/actors/weapon_data.h"
#include "game/stage/combat/bullets/bullet.h"

namespace game {

// A bullet that flies straight at a steady speed.
class NormalBullet : public Bullet {
protected:
    void Move() override {
        Bullet::Move();
        if (!IsStopped()) FlyAhead(weaponData->bulletMvSpeed);
    }
};

}  // namespace game
