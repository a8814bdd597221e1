#pragma once

#include <glm/glm.hpp>

#include "nvvideo/practice/practice.h"

namespace nvvideo {

// How the practice drone flies: like a camera drone that holds its position and height. The sticks ask for
// a speed, a turn and a climb, and it eases towards them.
class Airframe {
public:
    static constexpr float stepSeconds = 0.02f;

    void Step(const Channels& channels);

    // Readies it for a flight: a fresh battery and, unless it is flying already, a hover.
    void Launch();

    const Pose& GetPose() const { return pose; }

    // The pose of the camera `secondsAhead` after the last step.
    Pose CameraPose(float secondsAhead) const;

    // Metres a second along its own axes: x right, y up, z forward.
    glm::vec3 OwnVelocity() const;

    // From 1 for a fresh battery down to 0.
    float Charge() const { return charge; }

private:
    bool IsLanded() const { return pose.height <= 0; }
    void Turn(float stick);
    void Travel(glm::vec2 stick);
    void Climb(float stick);
    void UseBattery();
    void SteadyCamera();

    Pose pose;
    glm::vec3 velocity{0};
    glm::vec2 acceleration{0};  // over the ground: x and z
    float turnRate = 0;
    float charge = 1;
    glm::vec3 cameraAngles{0};  // pitch, yaw, roll
    glm::vec3 cameraRates{0};
};

}  // namespace nvvideo
