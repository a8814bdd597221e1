#include "support/autopilot/fight_navigator.h"

#include "game/data/actors/player_data.h"
#include "game/data/actors/weapon_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/combat/npc.h"
#include "game/stage/fight_manager.h"

namespace support {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr float sidestep = 0.4f;   // of the top speed
constexpr float standOff = 0.65f;  // of the guns' range
constexpr float aimLead = 0.3f;    // seconds; about as long as the nose lags behind the stick

float GunRange() {
    const auto& gunId = game::FightManager::GetMainRole()->PlayerData()->normalWeaponId;
    return static_cast<float>(game::WeaponDataMgr::GetDataItemById(gunId)->atkDistance);
}

}  // namespace

Ref<Node> FightNavigator::ChooseTarget(const CraftState& craft) {
    const auto distanceTo = [&](const Node& enemy) {
        return glm::distance(enemy.Position(), craft.position);
    };
    Ref<Node> nearest;
    for (const auto& npc :
         game::FightManager::GetPlayerTr()->At("../../NpcRoot")->GetAllInChildren<game::Npc>()) {
        Node& enemy = npc->GetNode();
        if (enemy.IsShown() && (!nearest || distanceTo(enemy) < distanceTo(*nearest))) nearest = enemy;
    }
    return nearest;
}

// The guns look level, so it flies at the enemy's height; and it backs away from one that comes too close.
// Enemies shoot at where it is, so it never stops moving sideways.
Intent FightNavigator::Approach(const Node& target, const Situation& now) {
    const Vec3 aim = target.Position() + (now.targetVelocity - Level(now.craft.velocity)) * aimLead;
    const Vec3 offset = Level(aim - now.craft.position);
    const float closing = std::clamp(glm::length(offset) - GunRange() * standOff, -now.limits.topSpeed / 2,
                                     now.limits.topSpeed);
    Intent intent = now.Toward(aim);
    const Vec3 ahead = engine::Normalized(offset);
    const Vec3 aside = glm::cross(engine::axis::up, ahead) * now.limits.topSpeed * sidestep;
    intent.velocity = ahead * closing + aside + engine::axis::up * intent.velocity.y;
    return intent;
}

}  // namespace support
