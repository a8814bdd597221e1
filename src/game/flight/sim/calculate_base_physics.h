#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"
#include "game/flight/sim/attitude_control.h"
#include "game/flight/sim/sim_type.h"

namespace engine {
class Body;
}

namespace game {

class Airscrew;
class MainRole;

// The flight model of the simulated craft. Each physics step it turns the sticks into a torque and a thrust
// on the craft's body. It also keeps the craft unarmed until the throttle has been down, holds it inside the
// scene's flight zone, counts its collisions, and restarts the stage when it lies crashed on the ground.
class CalculateBasePhysics : public engine::Component {
public:
    enum class LockState { NONE, LOCKED_CAN_UNLOCK, LOCKED_CANNOT_UNLOCK, UNLOCKED };

    static constexpr float leastScrewSp = 5;                // of the propellers in the air
    static constexpr float unlockDelay = 1;                 // seconds from one arming to the next
    static constexpr float collisionDetectInterval = 0.1f;  // contacts closer together are one collision
    static constexpr float delayCheckInterval = 0.5f;       // of lying still before a crash counts
    static constexpr float throEffect = 0.01f;              // a throttle below this arms the craft

    void Init(const engine::Ref<engine::Body>& rigidbody);

    // Reads the profile's settings again, in the running model if there is one.
    static void UpdateSimCtrlArgs();
    void ResetSimParams();

    void UpdateRemoteInput(float thro, float yaw, float roll, float pitch);
    void UpdateSimType(SimType simType) { curSimType = simType; }
    void LockOrUnlockPid(bool locked);
    bool IsLocked() const { return isLocked; }
    int CollisionCount() const { return collisionCount; }
    float GetForceByThro(float thro) const;

    void SetInitPos();
    void SetResetPointIdx(int idx);
    void OnPause(bool pause);
    void Stop() { isGameOver = true; }

    // Back to the start, unarmed. ReInit also clears the zone warning; ResetPlay does that behind a fade.
    void Reset();
    void ReInit();
    void ResetPlay();

    static bool IsValOutOfRange(float val, const engine::Vec2& range) {
        return val > range.y || val < range.x;
    }
    static float GetValidInputVal(float input);

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactStart(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

private:
    void InitZone();
    std::string StartPoseText();
    void OnUpdateCtrlSetting();
    void DelaySetCanUnlock() { curLockState = LockState::LOCKED_CAN_UNLOCK; }
    void OnFadeTo() { ReInit(); }
    void OnFadeBack() {}

    void UpdateDragRateBySpeed();
    void UpdateCurRotSp();
    void Fly();

    void InitAirscrews();
    void UpdateAirscrewAction();
    void UpdateAirscrewSp(float speed);

    // Moves the craft back into the zone; true when it had reached the edge.
    bool FixedInValidArea();
    void ShowInValidArea(bool isOutside);

    void CountCollision(const engine::Node& other);
    void DoCheckCrash(const engine::Node& other);
    bool PreCheckCrash() const;
    void SetCrashed(bool crashed);
    void DelayCheckCrash();

    static inline engine::Ref<CalculateBasePhysics> instance;

    engine::Ref<MainRole> mainLogic;
    engine::Ref<engine::Body> myRigidbody;
    engine::Ref<engine::Node> firstCamTr;
    std::vector<engine::Ref<Airscrew>> airscrewList;
    Handle<PlayerSettings> ctrlArgs;  // a copy, so that a change takes effect only through ResetSimParams
    float Gravity = 0;

    AttitudeControl attitude;
    SimType curSimType = SimType::LEVEL;
    float iThro = 0;
    float curForce = 0;

    LockState curLockState = LockState::NONE;
    bool isLocked = true;
    bool isCrashed = false;
    bool isGameOver = false;
    bool isPause = false;
    bool isLanding = false;    // touching the ground
    bool isResetting = false;  // a crash has asked for a restart
    int collisionCount = 0;
    int delayCheckId = 0;

    // In real time.
    float lastLockedTime = 0;
    float lastCollisionTime = 0;
    float lastHideTipTime = 0;

    engine::Vec2 xRange, yRange, zRange;  // (min, max)
    std::vector<std::string> resetPointPool;
    int curReSetPointIdx = 0;
};

}  // namespace game
