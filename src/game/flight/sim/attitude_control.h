#pragma once

#include "game/data/profile/profile_fwd.h"
#include "game/flight/sim/pid_loop.h"

namespace game {

// The flight model's control laws: from the wanted and the measured attitude and rates to a torque. Vectors
// are (pitch, yaw, roll), in degrees or degrees a second.
class AttitudeControl {
public:
    void UpdatePidArgs(const SimCtrlParamSettings& params);
    void ResetAllPid() { loops = {}; }

    // ACRO: the rate loops alone.
    engine::Vec3 UpdateRotationManual();

    // LEVEL: angle loops on pitch and roll feed the rate loops, and a drag torque damps the result.
    engine::Vec3 UpdateRotationStablize();

    // Eases a wanted yaw rate of its own toward the stick's, through the yaw angle loop.
    float CalLevelDesYawSp();

    engine::Vec3 desRot, curRot;
    engine::Vec3 desRotSp, curRotSp;
    engine::Vec3 realDeltaSp;  // the rate loops' latest demand

private:
    struct Loops {
        PidLoop pitchSp, yawSp, rollSp;
        PidLoop pitchAngle, yawAngle, rollAngle;
    };

    engine::Vec3 CalRotSpPid(const engine::Vec3& errors);
    engine::Vec3 CalLevelRotSpPid(const engine::Vec3& errors) { return CalRotSpPid(errors); }
    engine::Vec3 CalRotSpDelta(const engine::Vec3& angleErrors);
    engine::Vec3 CalRotAnglePid(const engine::Vec3& angleErrors);
    engine::Vec3 GetDragTorque() const;

    engine::Vec3 spPitchPid, spRollPid, spYawPid;
    engine::Vec3 anglePitchPid, angleRollPid, angleYawPid;
    Loops loops;
    float desLevelYawSp = 0;
};

}  // namespace game
