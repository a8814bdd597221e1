/*
 * Plays one effect when the obstacle is set up and another when something of a different tag
 * touches it, reports that crash to the craft and removes the node shortly afterwards.
 */
#include "game/stage/props/ob_stacle.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "game/data/actors/obstacle_data.h"
#include "game/data/actors/role_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/effect_player.h"

namespace game {

namespace {

const engine::ComponentType<ObStacle> obStacleType("ObStacle");

constexpr float breakSeconds = 0.1f;

}  // namespace

// Must run before the first contact, because OnTriggerStart reads the role row that is looked up
// here.
void ObStacle::Init(Row<ObStacleDataItem> obData) {
    myObData = std::move(obData);
    myRoleData = RoleDataMgr::GetDataItemById(myObData->roleId);
    PlayEffect(myRoleData->initEffectId);
}

void ObStacle::OnTriggerStart(engine::Collider& other) {
    if (other.GetNode().Tag() == GetNode().Tag()) return;
    // Without a craft the obstacle still breaks; just the report is left out.
    if (const auto craft = FightManager::GetMainRole()) craft->OnCrashObstacle(*this);
    GetNode().DestroyAfter(breakSeconds);
    PlayEffect(myRoleData->dieEffectId);
}

void ObStacle::PlayEffect(const std::string& effectId) const {
    if (!effectId.empty()) EffectPlayer::CreateNew(effectId, GetNode().Position());
}

}  // namespace game
