/*
 * Works out the rotation demand for one physics step from the wanted and measured values that the
 * caller has put into the public fields. ACRO passes rate errors straight to the rate loops; LEVEL
 * first turns pitch and roll angle errors into rate errors. Both leave the demand in realDeltaSp
 * before it is scaled by the step's time.
 */
#include "game/flight/sim/attitude_control.h"

#include "game/core/helpers/string_helper.h"
#include "game/data/profile/profile.pb.h"

namespace game {

using engine::Clock;
using engine::Vec3;

// Replaces the gains only; the loops themselves stay as they are until ResetAllPid.
void AttitudeControl::UpdatePidArgs(const SimCtrlParamSettings& params) {
    spPitchPid = StringHelper::GetVector3FromStr(params.sppitchpid());
    spRollPid = StringHelper::GetVector3FromStr(params.sprollpid());
    spYawPid = StringHelper::GetVector3FromStr(params.spyawpid());
    anglePitchPid = StringHelper::GetVector3FromStr(params.anglepitchpid());
    angleRollPid = StringHelper::GetVector3FromStr(params.anglerollpid());
    angleYawPid = StringHelper::GetVector3FromStr(params.angleyawpid());
}

Vec3 AttitudeControl::UpdateRotationManual() {
    realDeltaSp = CalRotSpPid(desRotSp - curRotSp);
    return realDeltaSp * Clock::physicsStep;
}

Vec3 AttitudeControl::UpdateRotationStablize() {
    realDeltaSp = CalRotAnglePid(desRot - curRot);
    // The drag is added to the returned value alone, so realDeltaSp stays the pure output of the
    // loops.
    return (realDeltaSp + GetDragTorque()) * Clock::physicsStep;
}

float AttitudeControl::CalLevelDesYawSp() {
    // The result builds up from call to call, so call it once a step. The yaw angle loop is
    // stepped nowhere else.
    return desLevelYawSp += loops.yawAngle.Step(angleYawPid, desRotSp.y - desLevelYawSp) * Clock::physicsStep;
}

Vec3 AttitudeControl::CalRotSpPid(const Vec3& errors) {
    return {loops.pitchSp.Step(spPitchPid, errors.x), loops.yawSp.Step(spYawPid, errors.y),
            loops.rollSp.Step(spRollPid, errors.z)};
}

// Yaw has no angle to hold, so its error stays one of rate.
Vec3 AttitudeControl::CalRotSpDelta(const Vec3& angleErrors) {
    return {loops.pitchAngle.Step(anglePitchPid, angleErrors.x), desRotSp.y - curRotSp.y,
            loops.rollAngle.Step(angleRollPid, angleErrors.z)};
}

Vec3 AttitudeControl::CalRotAnglePid(const Vec3& angleErrors) {
    return CalLevelRotSpPid(CalRotSpDelta(angleErrors));
}

Vec3 AttitudeControl::GetDragTorque() const {
    constexpr float yawDragShare = 0.3f;
    // Opposes the present rotation, in proportion to the first number of each gain. With yaw gains
    // of 2 and 1, a yaw rate of 10 gives -10 * 2 * 1 * 0.3 = -6.
    return -curRotSp * Vec3(spPitchPid.x, spYawPid.x * angleYawPid.x * yawDragShare, spRollPid.x);
}

}  // namespace game
