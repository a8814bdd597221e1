/*
 * Moves and turns the horizon bar to match the craft's attitude. Init finds the two nested nodes
 * and picks the pitch limit for the play mode; Follow replaces the running tweens with new ones
 * for each reading.
 */
#include "game/hud/widgets/horizon_ctrl.h"

#include "engine/tween/node_tweens.h"
#include "game/data/config/fight_consts.h"

namespace game {

namespace {

constexpr float fAngleFator = 3.4f;  // HUD units to a degree of pitch
constexpr float fightPitchLimit = 30;
constexpr float usualPitchLimit = 45;
constexpr float lagSeconds = 0.1f;  // smooths the steps of the telemetry

}  // namespace

void HorizonCtrl::Init(PlayMode playMode) {
    moveTr = At("Raser/RotX");
    rotationTr = At("Raser/RotX/RotY");
    pitchLimit = FightConsts::IsFightMode(playMode) ? fightPitchLimit : usualPitchLimit;
    Active(false);
}

void HorizonCtrl::Follow(float fMove, float fRot) const {
    // In a fight, a pitch of 40 is held at 30, which moves the bar 102 units.
    const float yMovement = std::clamp(fMove, -pitchLimit, pitchLimit);
    // Turns a roll of 0 to 360 into a signed angle the opposite way round: 10 gives -10, and 350
    // gives 10.
    const float xRotation = fRot < 180 ? -fRot : 360 - fRot;
    engine::Tween::KillOf(*moveTr);
    engine::Tween::KillOf(*rotationTr);
    engine::tween::MoveLocalY(*moveTr, yMovement * fAngleFator, lagSeconds);
    engine::tween::RotateLocal(*rotationTr, {0, 0, xRotation}, lagSeconds);
}

}  // namespace game
