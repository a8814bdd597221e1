/*
 * Turns the state of the running stage into stick positions, once for each frame. FlyToEnd and
 * FlyFor both go through FlyUntil, which calls Steer until its condition holds. Steer reads the
 * craft, lets Navigate turn the target into an Intent and the Steering turn that into sticks, and
 * then fires. The navigator and the steering are chosen once, in the constructor, so an Autopilot
 * must be made after its stage is set up.
 */
#include "support/autopilot/autopilot.h"

#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/drone_steering.h"
#include "support/autopilot/fight_navigator.h"
#include "support/autopilot/gift_navigator.h"
#include "support/autopilot/race_navigator.h"
#include "support/autopilot/sim_steering.h"

namespace support {

using namespace game;
using engine::Clock;

namespace {

std::unique_ptr<Navigator> NavigatorFor(PlayMode mode) {
    if (mode == PlayMode::CrossingMode) return std::make_unique<RaceNavigator>();
    if (mode == PlayMode::CollectionMode) return std::make_unique<GiftNavigator>();
    if (FightConsts::IsFightMode(mode)) return std::make_unique<FightNavigator>();
    // Without a navigator, Navigate answers an empty Intent, and the craft hovers.
    return nullptr;
}

std::unique_ptr<Steering> SteeringForCraft() {
    if (PlayerInfo::IsRealCtrlMode()) return std::make_unique<DroneSteering>();
    return std::make_unique<SimSteering>();
}

}  // namespace

Autopilot::Autopilot(Driver& driver, Manner manner)
    : driver(driver),
      manner(manner),
      navigator(NavigatorFor(PlayerInfo::GetCurPlayMode())),
      steering(SteeringForCraft()) {}

void Autopilot::FlyToEnd(double limitSeconds) {
    FlyUntil([] { return FightManager::GetMainRole()->IsGameOver(); }, limitSeconds);
}

void Autopilot::FlyUntil(const std::function<bool()>& condition, double limitSeconds) {
    const auto steerUnlessDone = [&] {
        // Asked before steering, so that no new sticks or shots go out once the goal is reached.
        if (condition()) return true;
        Steer();
        return false;
    };
    driver.RunUntil(steerUnlessDone, limitSeconds, "the autopilot to get there");
    driver.drone.SetSticks({});
}

void Autopilot::FlyFor(double seconds) {
    const double end = Clock::GameTime() + seconds;
    // The extra second lets the clock end the flight before the limit does.
    FlyUntil([end] { return Clock::GameTime() >= end; }, seconds + 1);
}

void Autopilot::Steer() {
    const auto node = FightManager::GetPlayerTr();
    if (!node) return driver.drone.SetSticks({});
    const CraftState craft{node->Position(), node->Get<engine::Body>()->Velocity(), node->Rotation()};
    driver.drone.SetSticks(steering->SticksFor(craft, Navigate(craft)));
    // This also runs while Navigate hesitates or has no target, so a lock is used at once.
    FireWhenLocked();
}

Intent Autopilot::Navigate(const CraftState& craft) {
    const auto chosen = navigator ? navigator->ChooseTarget(craft) : nullptr;
    if (!chosen) return {};
    // A careful pilot pauses for a second at each new ring or gift. In a fight, a switch between
    // two living enemies costs no pause.
    if (chosen != target) {
        // The next target is a surprise only when the last one is gone.
        if (!FightConsts::IsFightMode(PlayerInfo::GetCurPlayMode()) || !target)
            targetFoundAt = Clock::GameTime() + manner.hesitation;
        target = chosen;
        // Makes the first movement zero. Otherwise the gap between the old target and the new one
        // would pass for a huge velocity.
        lastTargetPosition = chosen->Position();
    }
    const engine::Vec3 moved = target->Position() - lastTargetPosition;
    // Updated before the hesitation returns, so that the velocity afterwards covers one frame and
    // not the whole pause. For the same reason Steer must run exactly once a frame.
    lastTargetPosition = target->Position();
    if (Clock::GameTime() < targetFoundAt) return {};

    // The pace scales both limits: at 0.6, a drone with a top speed of 92 and a climb of 50 is
    // flown at up to 55.2 and 30.
    const CraftLimits limits = steering->Limits();
    return navigator->Approach(*target,
                               {.craft = craft,
                                .limits = {limits.topSpeed * manner.pace, limits.topClimb * manner.pace},
                                .targetVelocity = moved / static_cast<float>(Driver::frameSeconds)});
}

// Missiles go off by themselves unless the player has bound a button to them.
void Autopilot::FireWhenLocked() {
    if (PlayerInfoStore::IsFireBtnEventSetted() && FightManager::IsHeavyWeaponAimedTarget()) {
        driver.drone.PressButton(PlayerInfoStore::RemoteSettings()->firebtneventid());
    }
}

}  // namespace support
