#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/flight/sim/sim_type.h"

namespace game {

class CameraSwitch;
class MainRoleCtrl;
class ObStacle;
class ThirdCamera;
class WeaponMgr;
struct PlayerDataItem;
struct WeaponDataItem;

// The player's craft as the rest of a stage sees it. It keeps hit points and score, owns the weapons and the
// two views, and passes everything about flying on to its controller. It lives as long as the stage's scene.
class MainRole : public engine::Component {
public:
    static constexpr int maxAimPosNum = 10;

    void Init(const Row<PlayerDataItem>& playerData, PlayMode fightType);
    const Row<PlayerDataItem>& PlayerData() const { return myPlayerData; }

    // --- Views

    void ChangeView(bool showFirst);
    void UpdateCamState();
    bool UsesFirstView() const { return useFirstView; }
    engine::Ref<CameraSwitch> FirstCamera() const { return firstCamera; }
    engine::Ref<engine::Camera> GetCurCamera() const;
    engine::Ref<CameraSwitch> GetCurCameraSwitch() const;
    void UpdateThirdCamPos(const engine::Vec3& velocity, const engine::Vec3& rotSp);
    void ResetThirdCam();
    void ShowSnowScreen(bool show);
    void ShakeCamera(float /*shakeDelta*/) {}  // a shaking picture would throw the pilot off

    // The demo stage's camera show.
    void StartPlayRecord();
    void StopRecordPlay();
    void OnRecordOver();

    // The size of the things around it, which differs between real and simulated control.
    float GetScale() const;
    engine::Ref<engine::Node> GetPlaneTr() const { return {}; }

    // --- Hit points and score. Once the game is over, nothing changes them but a reset.

    int Hp() const { return hp; }
    int MaxHp() const { return maxHp; }
    int Score() const { return score; }
    void OnBeAttack(int hurtPoint);
    void OnCrashObstacle(const engine::Ref<ObStacle>& obstacle);
    void OnCollideWithProps(const engine::Node& propTr);
    void OnGetHurt(int /*hurtNum*/, const engine::Vec3& /*pos*/) { ShowHp(); }
    void OnGetScore(int deltaScore, const engine::Vec3& pos);
    void ResetScore();
    void OnDie();
    void OnGameOver();
    bool IsGameOver() const { return isGameOver; }

    // --- Weapons, which it has in the fighting modes only

    engine::Ref<WeaponMgr> Weapons() const { return weaponMgr; }
    void StartFire();
    void StopFire();
    void DoFire();
    bool IsInNormalWeaponFireArea(const engine::Vec3& pos) const;
    bool IsInHeavyWeaponFireArea(const engine::Vec3& pos) const;
    bool IsInFireArea(const engine::Vec3& pos, const WeaponDataItem& weaponData) const;
    void OnLostAimedTarget();
    void OnLostLockedTarget();

    // A random point around the craft for an enemy to aim at.
    engine::Ref<engine::Node> GetAimedTr();

    // --- Flight

    engine::Ref<MainRoleCtrl> Controller() const { return myController; }
    void UpdateAngles(float pitchVal, float yawVal, float rollVal);
    void UpdateHeight(float height);
    void UpdateAction(int ELEV, int RUDD, int THRO, int AILE);
    void UpdateDevicePos(const engine::Vec3& pos);
    float GetRealHeight() const;
    float GetOriginHeight() const;
    int GetColliderCount() const;
    void OnRealFlyStart();
    void ResetPlayerPosFaceNextTarget(float distance);
    void SetSimulationMode(SimType simType);
    void ChangeResetPoint(int idx);
    void ResetToOrigin();
    void ResetNoFade();
    void OnPause(bool pause);

    void OnDestroyed() override;

private:
    void InitWeapons(PlayMode fightType);
    void InitViews();
    void FollowLayout();
    void LoseHp(int points);
    bool HasWeapon(bool isBuilt) const;
    void ShowHp() const;

    Row<PlayerDataItem> myPlayerData;
    int hp = 0;
    int maxHp = 0;
    int score = 0;
    bool isGameOver = false;
    bool isPaused = false;  // nothing hurts the craft while the stage waits
    mutable bool reportedMissingWeapon = false;
    bool useFirstView = true;
    int refreshId = 0;

    engine::Ref<MainRoleCtrl> myController;
    engine::Ref<WeaponMgr> weaponMgr;
    engine::Ref<CameraSwitch> firstCamera;
    engine::Ref<ThirdCamera> thirdCamMgr;
    engine::Ref<engine::Node> aimedTr;
    std::vector<engine::Ref<engine::Node>> aimedPosList;
};

}  // namespace game
