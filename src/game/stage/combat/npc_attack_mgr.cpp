/*
 * Two muzzles fire together whenever the drone is attacking, the rules of the fight allow it, the
 * craft is near enough to the nose and the weapon's interval has passed. Init resolves the weapon,
 * its bullet data and the model once; each shot is then a new instance of that model with its own
 * flight component.
 */
#include "game/stage/combat/npc_attack_mgr.h"

#include "engine/assets/template.h"
#include "engine/scene/clock.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/scene_helper.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/config/fight_consts.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/combat/bullets/npc_bullet.h"
#include "game/stage/combat/npc.h"

namespace game {

using engine::Clock;
using engine::Vec3;

void NpcAttackMgr::Init(Npc& npc, MainRole& craft) {
    myNpc = npc;
    mainRole = craft;
    firePosTr0 = GetNode().Find("FirePos0");
    firePosTr1 = GetNode().Find("FirePos1");

    // Each lookup depends on the one before. If one finds nothing, bulletGo stays null and the
    // drone holds its fire.
    weaponData = WeaponDataMgr::GetDataItemById(npc.npcData->normalWeapon);
    if (weaponData) bulletData = RoleDataMgr::GetDataItemById(weaponData->bulletRoleId);
    if (bulletData) bulletGo = AssetManager::GetAssetSync<engine::Template>(bulletData->modelPath);
    if (bulletGo) SceneHelper::ChangeLayer(bulletGo->Root(), LayerConsts::npcLayer);
}

void NpcAttackMgr::OnUpdate() {
    // CanFire has to come first: it is false without a bullet model, which also covers a null
    // weaponData.
    if (CanFire() && Clock::GameTime() - startFireTime > weaponData->attackTime) Fire();
}

bool NpcAttackMgr::CanFire() const {
    const Vec3 toCraft = mainRole->GetNode().Position() - GetNode().Position();
    // A craft 25 degrees off the nose is fired at; one at exactly 30 is not.
    return bulletGo && FightConsts::CanNpcAttack(myNpc.Get()) && myNpc->IsAttacking() &&
           engine::AngleBetween(GetNode().Forward(), toCraft) < fireAngle;
}

void NpcAttackMgr::Fire() {
    startFireTime = Clock::GameTime();
    CreateBullet(firePosTr0->Position());
    CreateBullet(firePosTr1->Position());
}

void NpcAttackMgr::CreateBullet(const Vec3& muzzle) {
    // Aimed from the muzzle, not the drone's centre, so both shots head for the craft's position
    // at this moment.
    const Vec3 direction = engine::Normalized(mainRole->GetNode().Position() - muzzle);
    // For weapon 12 the first volley is named bullet_12_1 and bullet_12_2.
    const auto bullet = SceneHelper::InstantiateToRoot(
        bulletGo, fmt::format("bullet_{}_{}", weaponData->weaponId, ++bulletIdx));
    bullet->SetPosition(muzzle);
    bullet->SetRotation(engine::LookRotation(direction));
    bullet->SetTag(TagConsts::npcBulletTag);
    bullet->Add<NpcBullet>()->Init(weaponData, bulletData, direction, {});
}

}  // namespace game
