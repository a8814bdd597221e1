#pragma once

#include "engine/scene/node.h"

namespace game {

class MainRole;

enum class FightState { None, Inited, Started, Paused, Over };

// The stage controller. While no stage runs, its operations do nothing and answer empty values.
class FightManager {
public:
    static bool IsInFightScene() { return false; }
    static engine::Ref<MainRole> GetMainRole() { return {}; }
    static FightState GetCurState() { return FightState::None; }
    static bool IsFightInitedState() { return false; }
    static bool IsShowReadyPanel() { return false; }
    static bool IsCanReceiveRemoteInput() { return false; }
    static engine::Ref<engine::Node> GetNextTarget() { return {}; }
    static engine::Vec3 GetUIPosFromWorldPos(const engine::Vec3& /*worldPos*/) { return {}; }
    static void UpdatePlayerAngle(float /*pitchVal*/, float /*yawVal*/, float /*rollVal*/) {}
    static void UpdatePlayerHeight(float /*height*/) {}
    static void PlayAgain() {}
    static void OnMainRoleDie() {}
};

}  // namespace game
