#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Makes the camera on its object a view point for both layouts: that camera draws the normal layout, and two
// eye cameras beside it draw the goggle layout into the eye textures.
class CameraSwitch : public engine::Component {
public:
    static constexpr auto leftCamName = "$LeftCam$";
    static constexpr auto rightCamName = "$RightCam$";
    static constexpr float halfDis = 0.03f;  // half the distance between the eyes

    void Init();

    // Switches the view point on or off, in the cameras of the current layout.
    void ActiveCam(bool active);

    // Follows a change of layout.
    void RefreshLayout() { ActiveCam(isActive); }

    static engine::Ref<engine::Camera> CreateNewCam(engine::Node& parentTr, const std::string& name,
                                                    const engine::Vec3& pos);

    engine::Ref<engine::Camera> relativeCamera;  // the mono camera
    engine::Ref<engine::Camera> leftCam;
    engine::Ref<engine::Camera> rightCam;

private:
    bool isActive = true;
};

}  // namespace game
