#include "support/autopilot/gift_navigator.h"

#include "engine/physics/collider.h"
#include "game/data/actors/gift_data.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/props/gift_object.h"

namespace support {

using engine::Node;
using engine::Ref;

namespace {

constexpr float longestLead = 0.7f;  // seconds; a gift's way cannot be foreseen for longer

}  // namespace

Ref<Node> GiftNavigator::ChooseTarget(const CraftState&) {
    Ref<Node> first = game::FightManager::GetNextTarget();
    if (!first) return {};
    for (const auto& gift : first->GetInParents<game::GiftMgr>()->Gifts()) {
        if (gift->Data().isTimeLimited == 1) return gift->GetNode();
    }
    return first;
}

// A pilot makes for the middle of what shows of a gift, which for a timed one is above its origin.
Intent GiftNavigator::Approach(const Node& target, const Situation& now) {
    const auto volume = target.Get<engine::Collider>();
    const engine::Vec3 middle = volume ? target.ToWorld(volume->Center()) : target.Position();
    const float secondsAway = glm::distance(middle, now.craft.position) / now.limits.topSpeed;
    return now.Toward(middle + now.targetVelocity * std::min(secondsAway, longestLead));
}

}  // namespace support
