#include "nvvideo/practice/airframe.h"

#include <algorithm>
#include <cmath>

#include "nvvideo/practice/attitude.h"

namespace nvvideo {
namespace {

// At full stick.
constexpr float topSpeed = 6;      // m/s
constexpr float topClimb = 2.5f;   // m/s
constexpr float topTurnRate = 75;  // degrees/s

// How long each takes to get about two thirds of the way; longer feels heavier.
constexpr float speedEaseSeconds = 0.5f;
constexpr float thrustEaseSeconds = 0.12f;
constexpr float climbEaseSeconds = 0.25f;
constexpr float turnEaseSeconds = 0.12f;

// The game smooths the attitude it is told. The camera's mount gives way by as much, so that what the game
// draws stays put against the landscape during a turn.
constexpr float cameraEaseSeconds = 0.075f;

constexpr float topAcceleration = 8;  // m/s²

// It leans only while it accelerates. The game scales speeds along and across the craft differently, so a
// lean held through level flight would make the craft climb.
constexpr float leanPerAcceleration = 1.1f;  // degrees per m/s²

constexpr float launchHeight = 8;       // m
constexpr float ceilingHeight = 120;    // m
constexpr float touchdownSpeed = 0.6f;  // m/s
constexpr float brakingRate = 1.5f;     // m/s allowed for each metre left to the ground or the ceiling
constexpr float batterySeconds = 20 * 60;

float Deflection(int channel) {
    return std::clamp((static_cast<float>(channel) - Channels::centre) / Channels::travel, -1.f, 1.f);
}

// The share of the remaining way that one step covers.
float Ease(float seconds) {
    return 1 - std::exp(-Airframe::stepSeconds / seconds);
}

float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.f);
}

glm::vec2 Limited(glm::vec2 vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

}  // namespace

void Airframe::Step(const Channels& channels) {
    const float grip = IsLanded() ? 0.f : 1.f;
    Turn(grip * Deflection(channels.rudder));
    Travel(grip * glm::vec2(Deflection(channels.aileron), -Deflection(channels.elevator)));
    Climb(charge > 0 ? Deflection(channels.throttle) : -1);
    UseBattery();
    SteadyCamera();
}

void Airframe::Launch() {
    charge = 1;
    if (IsLanded()) pose.height = launchHeight;
}

Pose Airframe::CameraPose(float secondsAhead) const {
    const glm::vec3 place = glm::vec3(pose.x, pose.height, pose.z) + velocity * secondsAhead;
    const glm::vec3 angles = cameraAngles + cameraRates * secondsAhead;
    return {place.x, std::max(place.y, 0.f), place.z, angles.x, angles.y, angles.z};
}

glm::vec3 Airframe::OwnVelocity() const {
    return glm::conjugate(Attitude(pose)) * velocity;
}

void Airframe::Turn(float stick) {
    turnRate += (stick * topTurnRate - turnRate) * Ease(turnEaseSeconds);
    pose.yaw = WrapDegrees(pose.yaw + turnRate * stepSeconds);
}

void Airframe::Travel(glm::vec2 stick) {
    const float heading = glm::radians(pose.yaw);
    const glm::vec2 ahead(std::sin(heading), std::cos(heading));
    const glm::vec2 right(ahead.y, -ahead.x);
    const glm::vec2 wanted = Limited(right * stick.x + ahead * stick.y, 1) * topSpeed;

    // The second term carries the speed round with the nose, so that the drone carves a turn and does not
    // skid out of it.
    glm::vec2 speed(velocity.x, velocity.z);
    const glm::vec2 demand =
        (wanted - speed) / speedEaseSeconds + glm::vec2(speed.y, -speed.x) * glm::radians(turnRate);
    acceleration += (Limited(demand, topAcceleration) - acceleration) * Ease(thrustEaseSeconds);
    speed += acceleration * stepSeconds;
    if (IsLanded()) speed = {0, 0};

    velocity = {speed.x, velocity.y, speed.y};
    pose.x += speed.x * stepSeconds;
    pose.z += speed.y * stepSeconds;
    pose.pitch = glm::dot(acceleration, ahead) * leanPerAcceleration;
    pose.roll = glm::dot(acceleration, right) * leanPerAcceleration;
}

void Airframe::Climb(float stick) {
    const float wanted = std::clamp(stick * topClimb, -touchdownSpeed - pose.height * brakingRate,
                                    (ceilingHeight - pose.height) * brakingRate);
    velocity.y += (wanted - velocity.y) * Ease(climbEaseSeconds);
    pose.height += velocity.y * stepSeconds;
    if (IsLanded()) pose.height = velocity.y = 0;
}

// A flat battery brings the drone down, and is changed on the ground so that nobody is left stranded.
void Airframe::UseBattery() {
    if (!IsLanded()) {
        charge = std::max(charge - stepSeconds / batterySeconds, 0.f);
    } else if (charge <= 0) {
        charge = 1;
    }
}

void Airframe::SteadyCamera() {
    glm::vec3 lag = glm::vec3(pose.pitch, pose.yaw, pose.roll) - cameraAngles;
    lag.y = WrapDegrees(lag.y);
    const glm::vec3 turn = lag * Ease(cameraEaseSeconds);
    cameraAngles += turn;
    cameraAngles.y = WrapDegrees(cameraAngles.y);
    cameraRates = turn / stepSeconds;
}

}  // namespace nvvideo
