/*
 * Turns a click or an aimed target into a shot of the heavy weapon, and shows the cooldown on the
 * two halves of the ring. Each copy holds its own canFire and lastFireTime, so a shot has to stamp
 * all three, while only the copy that was acted on calls FightManager::Fire.
 */
#include "game/hud/widgets/bullet_info_mgr.h"

#include "engine/scene/clock.h"
#include "engine/ui/graphics/image.h"
#include "game/core/ui/ui_event_manager.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/profile/player_info_store.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/weapon_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

void BulletInfoMgr::Init() {
    maskImageLeft = At<engine::Image>("FireBtn/FillLeft");
    maskImageRight = At<engine::Image>("FireBtn/FillRight");
    ShowFill(1);
    UIEventManager::RegisterClickEvent(At("FireBtn"), engine::Bind(this, &BulletInfoMgr::OnFireBtnClick));
    // Without its weapon the button stays, and firing does nothing.
    const auto& weapon = FightManager::GetMainRole()->Weapons()->heavyWeapon;
    if (weapon) fireInterval = weapon->weaponData->attackTime;
}

// One copy fires, and all three begin to cool down.
void BulletInfoMgr::OnFireBtnClick() {
    DoFireAction(true);
    ForRelatives(&BulletInfoMgr::DoFireAction, false);
}

void BulletInfoMgr::DoFireAction(bool trigger) {
    // With an interval of 3 seconds, a shot at game time 10 blocks the next until the clock has
    // passed 13.
    if (!canFire || SecondsSinceFire() <= fireInterval) return;
    lastFireTime = engine::Clock::GameTime();
    if (trigger) FightManager::Fire();
}

void BulletInfoMgr::OnFrame() {
    const float cooled = SecondsSinceFire();
    // After 1.5 of 3 seconds the ring is half full. An interval of 0 takes the other branch, so it
    // never divides.
    ShowFill(cooled < fireInterval ? cooled / fireInterval : 1);
    // This can hold for many frames in a row; the cooldown check in DoFireAction is what spaces
    // the shots.
    if (!PlayerInfoStore::IsFireBtnEventSetted() && FightManager::IsHeavyWeaponAimedTarget())
        OnFireBtnClick();
}

void BulletInfoMgr::ShowFill(float amount) const {
    maskImageLeft->SetFillAmount(amount);
    maskImageRight->SetFillAmount(amount);
}

float BulletInfoMgr::SecondsSinceFire() const {
    return engine::Clock::GameTime() - lastFireTime;
}

}  // namespace game
