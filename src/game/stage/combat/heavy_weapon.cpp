/*
 * A pair of missiles hangs ready under the launchers, and one command sends both after the locked
 * drone. The search started by StartFire keeps renewing the lock, and Launch passes on whatever
 * target is current. Mounting skips a launcher that is still loaded, so it can be repeated without
 * losing a missile.
 */
#include "game/stage/combat/heavy_weapon.h"

#include <utility>

#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/combat/bullets/chase_bullet.h"
#include "game/stage/combat/npc.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Node;
using engine::Ref;

namespace {

constexpr float lockCheckSeconds = 0.2f;

}  // namespace

void HeavyWeapon::Init(const Row<WeaponDataItem>& wData) {
    WeaponBase::Init(wData);
    gunTr0 = GetNode().At("Gun0");
    gunTr1 = GetNode().At("Gun1");
    PrepareBullet();
}

void HeavyWeapon::PrepareBullet() {
    Mount(leftBullet, gunTr0);
    Mount(rightBullet, gunTr1);
}

void HeavyWeapon::Mount(Ref<Node>& missile, const Ref<Node>& gunTr) {
    if (missile) return;
    missile = GetBulletFromPool();
    if (missile) SceneHelper::SetGoToParent(missile, gunTr);
}

void HeavyWeapon::StartFire() {
    SetCanFire(true);
    StartSearch(lockCheckSeconds);
}

void HeavyWeapon::CheckLockedNpc() {
    lastNpcTarget = FightManager::GetLockedNpc(this);
    if (lastNpcTarget) FightUIMgr::OnLockTarget(lastNpcTarget);
}

void HeavyWeapon::Fire() {
    if (!MayFire()) return;
    FireAsChaseBullet(bulletIdx++);
    PlayFireSound();
}

void HeavyWeapon::FireAsChaseBullet(int pairIdx) {
    // The pool may have been empty after the last pair.
    if (HasBulletInPool()) PrepareBullet();
    // Missiles leave in pairs or not at all. If the pool held a single one, it hangs on the left,
    // the right stays empty, and the left one waits for a later command.
    if (!leftBullet || !rightBullet) {
        return Logger::LogError("FireAsChaseBullet leftBullet or rightBullet is null!");
    }
    Launch(*std::exchange(leftBullet, {}), 0, pairIdx);
    Launch(*std::exchange(rightBullet, {}), 1, pairIdx);
    PrepareBullet();
}

void HeavyWeapon::Launch(Node& missile, int side, int pairIdx) {
    missile.SetParent({});
    missile.SetActive(true);
    // For weapon 7 and pair 4 the names are player_7_0_4 on the left and player_7_1_4 on the
    // right.
    missile.SetName(fmt::format("player_{}_{}_{}", weaponData->weaponId, side, pairIdx));
    const Ref<ChaseBullet> flight = missile.Add<ChaseBullet>();
    flight->Init(*this, missile.Forward(), lastNpcTarget);
    // Needed after Init: until this call ChaseBullet::Move returns before it moves the missile.
    flight->StartFly();
}

}  // namespace game
