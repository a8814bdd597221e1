#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flight/sim/sim_type.h"

namespace game {

class CameraSwitch;

// The chase rig: it trails the craft and carries the third-person view point. On the demo stage it carries
// four, and cuts from one to another at random.
class ThirdCamera : public engine::Component {
public:
    static constexpr float baseMvSp = 110;   // how quickly it closes up, a second
    static constexpr float baseRotSp = 200;  // ten times how quickly it turns after the craft

    void Init(const engine::Ref<engine::Node>& tr);
    void InitCameras();

    engine::Ref<engine::Camera> GetCurCamera() const;
    engine::Ref<CameraSwitch> GetCurCameraSwitch() const { return curCam; }

    void ChangeCamera();
    void DoChange();
    void StartSwitch();
    void StopSwitch();

    // Jumps to its place behind the craft.
    void Reset();
    void UpdateThirdCamTrans(const engine::Vec3& /*velocity*/, const engine::Vec3& rotSp) {
        targetRotSp = rotSp;
    }
    void UpdateAngleFollowSp(SimType simType);

    // Roll a side camera by the rig's pitch, or by its roll, so that its horizon stays level.
    void FrozeRoll(const engine::Ref<engine::Camera>& cam, bool reverse) const;
    void FrozeYaw(const engine::Ref<engine::Camera>& cam, bool reverse) const;

    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<CameraSwitch> AddViewPoint(std::string_view childName);
    engine::Vec3 PlaceBehindTarget(float heightWeight) const;
    void Follow();

    engine::Ref<engine::Node> targetTr;
    float distance = 0.2f;
    float heightFollow = 0.2f;  // how much of the craft's pitch moves the rig up and down

    engine::Ref<CameraSwitch> flyCamera, backCam, leftCam, rightCam;
    std::vector<engine::Ref<CameraSwitch>> allCams;
    engine::Ref<CameraSwitch> curCam;
    int randIdx = 0;

    bool isDebaiScene = false;  // the demo stage
    bool isPlayAnim = false;    // cutting between the view points
    int schId = 0;
    engine::Vec3 targetRotSp;
};

}  // namespace game
