/*
 * After the shared hit handling, a shot that struck a node with the player tag reports its
 * position to the HUD and deals the weapon's attack points to the craft.
 */
#include "game/stage/combat/bullets/npc_bullet.h"

#include "engine/scene/node.h"
#include "game/core/constants/tag_consts.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

void NpcBullet::OnHit(engine::Node& other) {
    NormalBullet::OnHit(other);
    const auto craft = FightManager::GetMainRole();
    if (!craft || other.Tag() != TagConsts::playerTag) return;
    FightUIMgr::OnMainRoleBeAttack(FightManager::GetUIPosFromWorldPos(GetNode().Position()));
    craft->OnBeAttack(weaponData->attackPoint);
}

}  // namespace game
