#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game {

// Plays a row of the effect table, at a point of the world or under a node.
class EffectPlayer : public engine::Component {
public:
    static engine::Ref<EffectPlayer> CreateNew(std::string_view /*effectId*/, const engine::Vec3& /*pos*/) {
        return {};
    }
    static engine::Ref<EffectPlayer> CreateNew(std::string_view /*effectId*/,
                                               const engine::Ref<engine::Node>& /*parentTr*/) {
        return {};
    }
};

}  // namespace game
