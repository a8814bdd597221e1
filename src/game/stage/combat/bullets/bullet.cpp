#include "game/stage/combat/bullets/bullet.h"

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/core/constants/tag_consts.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/weapon_base.h"
#include "game/stage/props/effect_player.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float armingDistance = 1;

}  // namespace

void Bullet::Init(WeaponBase& weapon, const Vec3& dirVec, const Ref<Npc>& npc) {
    myWeapon = weapon;
    Bullet::Init(weapon.weaponData, weapon.bulletData, dirVec, npc);
}

void Bullet::Init(const Row<WeaponDataItem>& wData, const Row<RoleDataItem>& bData, const Vec3& dir,
                  const Ref<Npc>& /*npc*/) {
    weaponData = wData;
    bulletData = bData;
    moveDir = dir;
    originPos = GetNode().Position();
    mycollider = GetNode().At<engine::Collider>("");
    mycollider->SetEnabled(false);
}

void Bullet::OnFrame() {
    if (!stop) Move();
}

void Bullet::Move() {
    const float flown = glm::distance(originPos, GetNode().Position());
    if (flown > armingDistance) mycollider->SetEnabled(true);
    if (flown >= static_cast<float>(weaponData->atkDistance)) DestroySelf();
}

void Bullet::FlyAhead(float speed) {
    GetNode().Translate(engine::axis::forward * speed * engine::Clock::DeltaTime());
}

void Bullet::OnTriggerStart(engine::Collider& other) {
    if (!stop) OnHit(other.GetNode());
}

void Bullet::OnHit(Node& /*other*/) {
    if (GetNode().Tag() != TagConsts::npcBulletTag) {
        EffectPlayer::CreateNew(bulletData->dieEffectId, GetNode().Position());
    }
    DestroySelf();
}

void Bullet::HurtIfDrone(Node& other) const {
    const Ref<Npc> drone = other.Tag() == TagConsts::npcTag ? other.Get<Npc>() : nullptr;
    if (drone) drone->OnBeAttack(weaponData->attackPoint);
}

void Bullet::DestroySelf() {
    stop = true;
    // That is also the case for the craft's bullets once the stage has been left.
    if (!myWeapon) return GetNode().Destroy();
    myWeapon->RecyleBulletGo(GetNode());
    Destroy();
}

}  // namespace game
