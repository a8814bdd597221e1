/*
 * The gun holds one pooled bullet ready and turns it into a live shot on command. Firing empties
 * the slot, frees the bullet from the gun, gives it its flight component and reloads at once. If
 * the pool is dry, the slot stays empty and the frame update tries again.
 */
#include "game/stage/combat/gun.h"

#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/tween/animator.h"
#include "game/stage/combat/bullets/player_bullet.h"
#include "game/stage/combat/weapon_base.h"
#include "game/stage/props/effect_player.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float swivelRate = 100;  // a second: it is on target within a frame or two
constexpr auto recoilClip = "Take 001";

}  // namespace

void Gun::Init(WeaponBase& weapon) {
    myWeapon = weapon;
    firePosTr = GetNode().At("FirePos");
    fireAnimation = GetNode().At<engine::Animator>("Body");
    PrepareBullet();
}

// It overwrites the slot, so call it while the slot is empty, as the callers here do.
void Gun::PrepareBullet() {
    bulletGo = myWeapon->GetBulletFromPool();
    if (bulletGo) bulletGo->SetPosition(MuzzlePosition());
}

Vec3 Gun::MuzzlePosition() const {
    return firePosTr->Position();
}

void Gun::Fire(const Vec3& direction) {
    const engine::Ref<Node> bullet = std::exchange(bulletGo, {});
    if (!bullet) return;
    bullet->SetParent({});
    bullet->SetRotation(engine::LookRotation(direction));
    bullet->SetActive(true);
    bullet->Add<PlayerBullet>()->Init(*myWeapon, direction, {});

    EffectPlayer::CreateNew(myWeapon->bulletData->initEffectId, firePosTr);
    fireAnimation->Trigger(recoilClip);
    PrepareBullet();
}

void Gun::OnFrame() {
    if (!bulletGo && myWeapon->HasBulletInPool()) PrepareBullet();

    Node& gun = GetNode();
    const float step = engine::Clock::DeltaTime() * swivelRate;
    // Rest is a local rotation, so the gun follows the craft's heading; a target is a world
    // position and needs a world rotation.
    if (lookTarget == Vec3(0)) {
        gun.SetLocalRotation(engine::Nlerp(gun.LocalRotation(), {}, step));
    } else {
        gun.SetRotation(
            engine::Nlerp(gun.Rotation(), engine::LookRotation(lookTarget - MuzzlePosition()), step));
    }
}

}  // namespace game
