/*
 * Switches the lamps from the stick values: both yellow pairs for a backward pitch, otherwise the
 * pair on the side the craft is steered to. Init must have found the lamps before UpdateState is
 * called.
 */
#include "game/flight/sim/signal_lamp.h"

#include "engine/scene/node.h"
#include "game/core/helpers/game_helper.h"

namespace game {

void SignalLamp::Init() {
    backRedLeft = GetNode().At("BackRedLeft");
    backRedRight = GetNode().At("BackRedRight");
    yellowRight0 = GetNode().At("YellowRight0");
    yellowRight1 = GetNode().At("YellowRight1");
    yellowLeft0 = GetNode().At("YellowLeft0");
    yellowLeft1 = GetNode().At("YellowLeft1");
}

void SignalLamp::UpdateState(float yaw, float pitch, float roll, bool isThirdView) {
    GetNode().SetActive(isThirdView);
    for (const auto& lamp : {backRedLeft, backRedRight}) lamp->SetActive(isThirdView);
    if (!isThirdView) return;

    const bool isBraking = GetNearVal(pitch) < 0;
    // Yaw decides, and roll counts only while yaw is within the dead zone. Roll has the opposite
    // sign: with yaw at 0, a roll of -0.3 gives 0.3 and lights the right pair.
    const float rightward = GetNearVal(yaw) != 0 ? GetNearVal(yaw) : -GetNearVal(roll);
    for (const auto& lamp : {yellowRight0, yellowRight1}) lamp->SetActive(isBraking || rightward > 0);
    for (const auto& lamp : {yellowLeft0, yellowLeft1}) lamp->SetActive(isBraking || rightward < 0);
}

float SignalLamp::GetNearVal(float inputVal) {
    constexpr float deadZone = 0.05f;
    const float value = GameHelper::FixedInTwo(inputVal);
    return std::abs(value) <= deadZone ? 0 : value;
}

}  // namespace game
