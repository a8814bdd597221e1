/*
 * UpdateSpeed sets a signed target, each physics step eases the speed toward it and turns the
 * node, and each frame picks disc or blades by that speed. Init has to come before the first
 * frame, as it finds both children.
 */
#include "game/flight/sim/airscrew.h"

#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float easingRate = 10;      // a second
constexpr float degreesPerSpeed = 5;  // in each step
constexpr float blurSpeed = 5;

}  // namespace

std::vector<engine::Ref<Airscrew>> Airscrew::AddToFour(const engine::Node& parent) {
    std::vector<engine::Ref<Airscrew>> airscrews;
    for (int number = 1; number <= 4; ++number) {
        airscrews.push_back(parent.At(fmt::format("air0{}", number))->Add<Airscrew>());
        airscrews.back()->Init(number % 2 == 0);
    }
    return airscrews;
}

void Airscrew::Init(bool isClockwise) {
    planGo = GetNode().At("plan01");
    bodyGo = GetNode().At("box01");
    clockwise = isClockwise;
}

void Airscrew::UpdateSpeed(float sp) {
    // The sign carries the direction: 3 becomes -3 on a counterclockwise propeller, and a negative
    // request counts as 0.
    targetSpeed = std::max(sp, 0.0f) * (clockwise ? 1.0f : -1.0f);
}

void Airscrew::OnPhysicsStep() {
    speed = engine::Lerp(speed, targetSpeed, engine::Clock::physicsStep * easingRate);
    GetNode().Rotate({0, speed * degreesPerSpeed, 0});
}

void Airscrew::OnFrame() {
    // At speed 5, which is 25 degrees a step, the disc takes over in either direction.
    const bool isBlurred = std::abs(speed) >= blurSpeed;
    planGo->SetActive(isBlurred);
    bodyGo->SetActive(!isBlurred);
}

}  // namespace game
