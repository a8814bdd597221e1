#pragma once

#include "engine/scene/component.h"
#include "game/flight/sim/sim_type.h"

namespace engine {
class Body;
}

namespace game {

class CalculateBasePhysics;
class MainRole;
class ShadowFly;
class SignalLamp;

// Decides how the craft moves. In real control it mirrors the drone: each physics step it turns the craft
// toward the drone's attitude and gives it the drone's speed, and the sticks move nothing. In simulated
// control it hands the sticks to the flight model. Either way it reports the height to the HUD.
class MainRoleCtrl : public engine::Component {
public:
    void Init(MainRole& mainRole);

    // The sticks, before the profile's trims are added.
    void UpdateAction(float pitch, float roll, float thro, float yaw);

    // The drone's attitude in degrees, and its height in metres.
    void UpdateAngles(float pitchVal, float yawVal, float rollVal);
    void UpdateHeight(float height) { realHeight = height; }
    void UpdateDevicePos(const engine::Vec3& pos) { mvDesPos = pos; }

    // Mirroring begins here and lasts until the scene goes; a pause does not stop a real drone.
    void StartRealFly();

    // Puts the craft `distance` before the next target, facing it, and makes that the drone's heading.
    void ResetPlayerPosFaceNextTarget(float distance);

    float GetRealHeight() const;
    float GetOriginHeight() const { return originHeight; }
    bool IsCrash() const;

    // These concern the flight model and the ghost laps, and do nothing without them.
    void OnPause(bool pause);
    void OnGameOver();
    void Reset();
    void ResetNoFade();
    void ChangeResetPoint(int idx);
    void UpdateSimType(SimType simType);
    void OnStartNewCircle();
    int GetColliderCount() const;
    void StartPlayRecord() {}
    void StopPlayRecord() {}

    // The right stick as (degrees from forward, length) together with the rudder.
    static engine::Vec3 UpdateLeadingLine(float RUDD, float THRO, float AILE, float ELEV);

    // Two other ways to move the craft: by the drone's position, and straight by the sticks.
    void UpdateByRealPosInfoByPos();
    void TranslateByMath();

    void OnPhysicsStep() override { UpdateTrans(); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static constexpr float rotFollowSp = 0.24f;  // the share of the way to the drone's attitude in one step

    void AddSimulation();
    void UpdateTrans();
    void UpdateByRealPosInfoByVelocity();

    engine::Ref<MainRole> logicRoot;
    engine::Ref<engine::Body> myRigidbody;
    float pitchVal = 0, rollVal = 0, throVal = 0, yawVal = 0;

    bool isRealFlying = false;
    engine::Vec3 rotDesAngle;
    engine::Vec3 originPos;
    engine::Vec2 mvDesPos;
    float originHeight = 0;
    float realHeight = 0;
    float realSpRate = 1;  // world units for each centimetre that the drone flies level

    engine::Ref<CalculateBasePhysics> pidController;
    engine::Ref<SignalLamp> signalLamp;
    engine::Ref<ShadowFly> shadowFly;
};

}  // namespace game
