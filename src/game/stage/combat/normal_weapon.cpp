/*
 * The periodic search picks a target, and the frame update fires both guns at it whenever the
 * current delay has run out. Each shot sets the delay to the next, which is how the burst rhythm
 * arises. Losing the target stops the fire and sends the guns back to rest.
 */
#include "game/stage/combat/normal_weapon.h"

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/combat/gun.h"
#include "game/stage/combat/npc.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Clock;
using engine::Vec3;

namespace {

constexpr float aimCheckSeconds = 0.1f;
constexpr int shotsInBurst = 3;
constexpr float secondsBetweenShots = 0.1f;

}  // namespace

void NormalWeapon::Init(const Row<WeaponDataItem>& wData) {
    WeaponBase::Init(wData);
    gun0 = GetNode().At("Gun0")->Add<Gun>();
    gun0->Init(*this);
    gun1 = GetNode().At("Gun1")->Add<Gun>();
    gun1->Init(*this);
    fireDeltaTime = wData->attackTime;
}

void NormalWeapon::Reset() {
    WeaponBase::Reset();
    lastFireTime = 0;
    fireCount = 0;
}

void NormalWeapon::StartFire() {
    SetCanFire(true);
    // Counting from now makes the first shot wait out the delay instead of going off at once.
    lastFireTime = Clock::RealTime();
    StartSearch(aimCheckSeconds);
}

void NormalWeapon::CheckAimedNpc() {
    lastNpcTarget = FightManager::GetAimedNpc(this);
    if (lastNpcTarget) FightUIMgr::OnAimedTarget(lastNpcTarget);
}

void NormalWeapon::OnLostTarget() {
    lastNpcTarget = nullptr;
    gun0->SetLookTarget({});
    gun1->SetLookTarget({});
}

Vec3 NormalWeapon::GetAimedWorldPos() const {
    return GetNode().Position() + GetNode().Forward() * static_cast<float>(weaponData->atkDistance);
}

void NormalWeapon::AutoFire() {
    if (!MayFire() || !lastNpcTarget || Clock::RealTime() - lastFireTime <= fireDeltaTime) return;
    Fire();
    lastFireTime = Clock::RealTime();
    // With an attackTime of 2 the count runs 1, 2, 0, so the delays after the three shots are 0.1,
    // 0.1 and 2 seconds.
    fireCount = (fireCount + 1) % shotsInBurst;
    fireDeltaTime = fireCount > 0 ? secondsBetweenShots : weaponData->attackTime;
}

// Needs a target; AutoFire, its caller, has checked for one.
void NormalWeapon::Fire() {
    PlayFireSound();
    const Vec3 target = lastNpcTarget->GetNode().Position();
    for (const engine::Ref<Gun>& gun : {gun0, gun1}) {
        gun->SetLookTarget(target);
        // The direction is taken from each gun's own muzzle, so the two lines of fire meet at the
        // target.
        gun->Fire(target - gun->MuzzlePosition());
    }
    ++bulletIdx;
}

}  // namespace game
