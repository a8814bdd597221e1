/*
 * A missile homes on its target by blending two points: one just ahead of its nose and the
 * target's position. The blend weight grows with flight time, so the turn tightens, while the
 * speed climbs toward the weapon's limit. The base class handles arming and range first, and a
 * stopped or unreleased missile goes no further.
 */
#include "game/stage/combat/bullets/chase_bullet.h"

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/data/actors/weapon_data.h"
#include "game/stage/combat/npc.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float turnGainPerSecond = 10;
constexpr float smokeLingerSeconds = 0.5f;

}  // namespace

void ChaseBullet::Init(WeaponBase& weapon, const Vec3& dirVec, const engine::Ref<Npc>& npc) {
    Bullet::Init(weapon, dirVec, npc);
    myTarget = npc;
    mvSpeed = weaponData->bulletMvSpeed;
    yanwuTr = GetNode().At("yanwu");
}

void ChaseBullet::Move() {
    Bullet::Move();
    if (!canFly || IsStopped()) return;
    if (myTarget && !myTarget->IsDead()) Chase(engine::Clock::DeltaTime());
    FlyAhead(mvSpeed);
}

void ChaseBullet::Chase(float deltaTime) {
    rotSpeed += deltaTime * turnGainPerSecond;
    mvSpeed = std::clamp(mvSpeed + deltaTime * weaponData->bulletAddSpeed, 0.0f, weaponData->bulletMaxSpeed);

    Node& missile = GetNode();
    const Vec3 ahead = missile.Position() + missile.Forward();
    missile.LookAt(engine::Lerp(ahead, myTarget->GetNode().Position(), rotSpeed * deltaTime));
}

void ChaseBullet::OnHit(Node& other) {
    // The smoke is split off first, because the base handling can send the missile, children
    // included, back to the pool.
    LeaveSmokeBehind();
    Bullet::OnHit(other);
    HurtIfDrone(other);
}

// The missile takes a fresh trail back to the pool, so that this one can fade where it is.
void ChaseBullet::LeaveSmokeBehind() {
    yanwuTr->Copy(GetNode());
    yanwuTr->SetParent({});
    yanwuTr->DestroyAfter(smokeLingerSeconds);
}

}  // namespace game
