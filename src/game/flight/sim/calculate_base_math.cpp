/*
 * Turns stick positions into the movement of one time step. On each axis a curve gives a target
 * speed, the gap between it and the present speed sets the acceleration, and Step changes the
 * speed and answers the distance. The present speeds are kept between calls, so CalcuteMoveSp and
 * CalculateRot are each to be called once a step, with that step's time.
 */
#include "game/flight/sim/calculate_base_math.h"

#include <cmath>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// The speeds at full stick: degrees or metres a second.
constexpr float rotScale = 94.24777f;
constexpr float honScale = 8.667f;
constexpr float honBoost = 1.4f;
constexpr float upScale = 9;
constexpr float downScale = 7;

constexpr float deadZone = 0.05f;
constexpr float restingRotSp = 1;
constexpr float restingClimb = 0.01f;  // in one step
constexpr float levelUnitsPerMetre = 5;
constexpr float upUnitsPerMetre = 10;

// Gentle around the centre, and 1 at full stick.
float StickCurve(float input) {
    const float travel = std::abs(input);
    if (travel < deadZone) return 0;
    // The constant brings the curve to almost exactly 0 at the edge of the dead zone, so leaving
    // it makes no jump. Half stick gives 0.328 + 0.095 - 0.034 = 0.389, and copysign puts the
    // direction back.
    return std::copysign(0.6553f * travel + 0.3784f * travel * travel - 0.0337f, input);
}

float CalculateYUpSp(float input) {
    return StickCurve(input) * upScale;
}

float CalculateYDownSp(float input) {
    return StickCurve(input) * downScale;
}

bool IsSpeedingUp(float speed, float target) {
    // The product is positive only when both point the same way. From a speed of 0 it is 0, so the
    // first step from rest takes the braking rate.
    return speed * target > 0 && std::abs(target) > std::abs(speed);
}

// Moves `speed` toward the target, perhaps past it, and answers the distance covered meanwhile.
float Step(float& speed, float target, float acceleration, float deltaTime) {
    const float change = (target > speed ? acceleration : -acceleration) * deltaTime;
    const bool staysForward = target > 0 && speed >= 0;
    const float distance = (speed + (staysForward ? change : -change) / 2) * deltaTime;
    speed += change;
    return distance;
}

}  // namespace

Vec3 CalculateBaseMath::CalcuteMoveSp(float inputX, float inputY, float inputZ, float /*inputRot*/,
                                      float deltaTime) {
    const float climb = CalculateYMv(inputY, deltaTime);
    const Vec2 level = CalHonDeltaMove(inputX, inputZ, deltaTime) * levelUnitsPerMetre;
    // A climb of less than a centimetre in the step is reported as none, though curYSp has still
    // changed.
    return {level.x, std::abs(climb) < restingClimb ? 0 : climb * upUnitsPerMetre, level.y};
}

Vec2 CalculateBaseMath::CalHonDeltaMove(float inputX, float inputZ, float deltaTime) {
    const Vec2 target = CalHonRealSp(inputX, inputZ);
    // The y of these pairs holds the value along z.
    return {CalSingleDirMv(curXSp, target.x, deltaTime), CalSingleDirMv(curZSp, target.y, deltaTime)};
}

Vec2 CalculateBaseMath::CalHonRealSp(float inputX, float inputZ) {
    const Vec3 stick = GetRealInput(inputX, inputZ);
    return {GetHonSpeed(stick.x), GetHonSpeed(stick.y)};
}

float CalculateBaseMath::CalSingleDirMv(float& speed, float target, float deltaTime) {
    const float delta = std::abs(target - speed);
    // Going from 2 to 5 accelerates at GetHonAddSp(3) = 14.9, and from 5 to 2 at GetHonDrag(3) =
    // 26, so the craft brakes harder than it speeds up.
    return Step(speed, target, IsSpeedingUp(speed, target) ? GetHonAddSp(delta) : GetHonDrag(delta),
                deltaTime);
}

float CalculateBaseMath::CalculateYMv(float inputY, float deltaTime) {
    return CalculateYMvDis(GetVertSp(inputY), deltaTime);
}

float CalculateBaseMath::CalculateYMvDis(float target, float deltaTime) {
    const float delta = std::abs(target - curYSp);
    // Covers a start from rest, a stop and a reversal, which share the horizontal braking rates.
    if (curYSp * target <= 0) return Step(curYSp, target, GetHonDrag(delta), deltaTime);
    const bool slowsItsClimb = target > 0 && target <= curYSp;
    // Only a climb that slows but goes on takes the drag rates: from 4 to 2 that is 5 * 2 - 2 = 8.
    // A descent takes the other table whether it quickens or slows.
    return Step(curYSp, target, slowsItsClimb ? GetVertUpDragSp(delta) : GetVertUpAddSp(delta), deltaTime);
}

float CalculateBaseMath::CalculateRot(float rotInput, float deltaTime) {
    const float target = GetRotSp(rotInput);
    // GetRotDrag does not fade out near the target, so the speed would hop to and fro around 0. In
    // steps of 0.02 s it falls by 2, from 1.5 to -0.5, which then counts as rest.
    if (target == 0 && std::abs(curRotSp) <= restingRotSp) return 0;
    const float delta = std::abs(target - curRotSp);
    return Step(curRotSp, target, IsSpeedingUp(curRotSp, target) ? GetRotAddSp(delta) : GetRotDrag(delta),
                deltaTime);
}

Vec3 CalculateBaseMath::GetRealInput(float inX, float inY) {
    constexpr float shortest = 0.0001f;
    const float length = std::hypot(inX, inY);
    if (length < shortest) return Vec3(0);
    // Keeps a diagonal from being faster than a straight push: (1, 1) has length 1.414 and becomes
    // (0.707, 0.707). Inputs up to length 1 stay as they are.
    return Vec3(inX, inY, length) / std::max(length, 1.0f);
}

float CalculateBaseMath::GetHonSpeed(float input) {
    // Full stick gives 8.667 * 1.4 = 12.1 metres a second, and twice that in manual mode.
    return StickCurve(input) * honScale * honBoost * (isManualMode ? 2.0f : 1.0f);
}

float CalculateBaseMath::GetRotSp(float input) {
    return StickCurve(input) * rotScale;
}

float CalculateBaseMath::GetVertSp(float input) {
    return input > 0 ? CalculateYUpSp(input) : CalculateYDownSp(input);
}

// Straight pieces that all but meet at their limits: at 3 they give 15 and 14.9, at 6 39.8 and 40.
// When changing one, match its neighbours, or the acceleration will jump.
float CalculateBaseMath::GetHonAddSp(float delta) {
    if (delta < 1) return delta;
    if (delta < 3) return 7 * delta - 6;
    return delta < 6 ? 8.3f * delta - 10 : 15 * delta - 50;
}

float CalculateBaseMath::GetHonDrag(float delta) {
    // Near the target the rate is 6 times the gap, so steps shorter than a sixth of a second close
    // in without passing it.
    if (delta < 1) return 6 * delta;
    if (delta < 3) return 10 * delta - 4;
    return delta < 6 ? 14 * delta - 16 : 20 * delta - 52;
}

float CalculateBaseMath::GetRotAddSp(float delta) {
    return static_cast<float>(delta + 0.00375 * delta * delta);
}

float CalculateBaseMath::GetRotDrag(float delta) {
    // Unlike the other tables this one does not go to 0 with the gap, so a turn ends promptly and
    // does not trail off.
    if (delta < 20) return 100;
    return delta < 280 ? 3.57f * delta : 1000;
}

float CalculateBaseMath::GetVertUpAddSp(float delta) {
    if (delta <= 1) return 0.5f * delta;
    if (delta <= 3) return 3.5f * delta - 3;
    return delta <= 6 ? 4.167f * delta - 5 : 7.5f * delta - 25;
}

float CalculateBaseMath::GetVertUpDragSp(float delta) {
    if (delta <= 1) return 3 * delta;
    if (delta <= 3) return 5 * delta - 2;
    return delta <= 6 ? 7 * delta - 8 : 10 * delta - 26;
}

}  // namespace game
