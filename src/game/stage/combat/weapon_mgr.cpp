/*
 * Creates the normal and the heavy weapon from the player's row and relays fire, stop, reset and
 * pause to them. Either reference may be empty after Init, so each command tests it first and
 * still reaches the other weapon.
 */
#include "game/stage/combat/weapon_mgr.h"

#include "engine/assets/template.h"
#include "game/core/app/asset_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/flight/craft/main_role.h"

namespace game {

// Looks up the row, loads its model, places it below this node and lets the new component
// initialise itself from the same row. A failure gives an empty reference; an unknown id does so
// silently, a missing model with a log entry. The body stands in this source file, so the weapon
// types must be instantiated here, as the two methods below do.
template <class Weapon>
engine::Ref<Weapon> WeaponMgr::CreateWeapon(std::string_view kind, std::string_view weaponId) {
    const Row<WeaponDataItem> row = WeaponDataMgr::GetDataItemById(weaponId);
    if (!row) return {};
    const auto mould = AssetManager::GetAssetSync<engine::Template>(row->resPath);
    if (!mould) {
        Logger::LogError(fmt::format("can not load weapon prefab for weaponId = {}   prefabPath = {}",
                                     weaponId, row->resPath));
        return {};
    }
    const auto model =
        SceneHelper::InstantiateToParent(mould, GetNode(), fmt::format("{}_{}", kind, weaponId));
    engine::Ref<Weapon> weapon = model->template Add<Weapon>();
    weapon->Init(row);
    return weapon;
}

void WeaponMgr::CreateNormalWeapon(std::string_view weaponId) {
    normalWeapon = CreateWeapon<NormalWeapon>("Normal", weaponId);
}

void WeaponMgr::CreateHeavyWeapon(std::string_view weaponId) {
    heavyWeapon = CreateWeapon<HeavyWeapon>("Heavy", weaponId);
}

void WeaponMgr::Init(MainRole& mainRole, const Row<PlayerDataItem>& playerConfig) {
    myMainRole = mainRole;
    CreateNormalWeapon(playerConfig->normalWeaponId);
    CreateHeavyWeapon(playerConfig->heavyWeaponId);
}

void WeaponMgr::StartFire() {
    if (heavyWeapon) heavyWeapon->StartFire();
    if (normalWeapon) normalWeapon->StartFire();
}

void WeaponMgr::StopFire() {
    // Only sets the safety catch. The search for a target is not stopped here.
    if (heavyWeapon) heavyWeapon->SetCanFire(false);
    if (normalWeapon) normalWeapon->SetCanFire(false);
}

void WeaponMgr::ReInit() {
    if (normalWeapon) normalWeapon->Reset();
    if (heavyWeapon) heavyWeapon->Reset();
}

void WeaponMgr::OnPause(bool pause) {
    // Pause is a flag apart from canFire, and MayFire needs both to agree. Ending a pause
    // therefore doesn't arm a weapon that StopFire had disarmed.
    if (normalWeapon) normalWeapon->OnPause(pause);
    if (heavyWeapon) heavyWeapon->OnPause(pause);
}

void WeaponMgr::FireChaseBullet() {
    if (heavyWeapon) heavyWeapon->Fire();
}

}  // namespace game
