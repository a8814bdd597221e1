#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class CameraSwitch;
class RecordCameraMgr;

// A trackside view point. It takes over, and follows the craft with its eye, while the craft is in its
// trigger.
class RecordCamera : public engine::Component {
public:
    void Init(RecordCameraMgr& mgr);

    // Lets go of the eye textures.
    void Clear();

    void OnTriggerStart(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void OnLateFrame() override;

private:
    void Watch(engine::Node& visitor, bool isInside);

    engine::Ref<CameraSwitch> myCamera;
    engine::Ref<engine::Node> targetTr;
    engine::Ref<RecordCameraMgr> rootMgr;
};

// Owns the trackside view points on its children "Camera001" to "Camera004".
class RecordCameraMgr : public engine::Component {
public:
    static constexpr int CamCount = 4;

    void Init();

    // Destroys its object.
    void Clear();

    // Whether one of them has the craft in view.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

private:
    std::vector<engine::Ref<RecordCamera>> allCamLogices;
    bool _isActive = false;
};

}  // namespace game
