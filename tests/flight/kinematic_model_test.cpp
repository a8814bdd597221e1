/*
 * Checks the static functions that turn sticks into speeds and then into movement per step, with
 * no game running.
 */
#include <gtest/gtest.h>

#include "game/flight/sim/calculate_base_math.h"

namespace {

using Model = game::CalculateBaseMath;

constexpr float step = 0.02f;

TEST(KinematicModel, SticksAskForSpeedsAlongACurveWithADeadZone) {
    EXPECT_EQ(Model::GetHonSpeed(0.04f), 0);
    EXPECT_NEAR(Model::GetHonSpeed(-1), -12.1338, 1e-3);
    EXPECT_NEAR(Model::GetRotSp(0.5f), 36.62, 0.01);
    EXPECT_NEAR(Model::GetVertSp(1), 9, 1e-3);
    EXPECT_NEAR(Model::GetVertSp(-1), -7, 1e-3);
    // The input (0.8, 0.8) has a length of about 1.13 and is scaled back to 1, or 0.7071 on either
    // axis.
    EXPECT_NEAR(Model::GetRealInput(0.8f, 0.8f).x, 0.7071, 1e-3);
    Model::SetManualMode(true);
    EXPECT_NEAR(Model::GetHonSpeed(1), 24.2676, 1e-3);
    // The mode is static and would otherwise carry over into the next test.
    Model::SetManualMode(false);
}

TEST(KinematicModel, EachAxisReachesItsSpeedAndComesToRestAgain) {
    EXPECT_NEAR(Model::CalHonDeltaMove(1, 0, step).x, 0.0381, 1e-4);

    engine::Vec3 move;
    float turn = 0;
    // The model keeps its speeds between calls, so 1000 steps, or 20 seconds, let them settle.
    const auto hold = [&](float stick) {
        for (int i = 0; i < 1000; ++i) {
            move = Model::CalcuteMoveSp(0, stick, stick, 0, step);
            turn = Model::CalculateRot(stick, step);
        }
    };
    hold(1);
    EXPECT_NEAR(move.y, 9 * 10 * step, 0.01);
    EXPECT_NEAR(move.z, 12.1338 * 5 * step, 0.01);
    EXPECT_NEAR(turn, 94.25 * step, 0.05);
    hold(-1);
    EXPECT_NEAR(move.y, -7 * 10 * step, 0.01);
    EXPECT_NEAR(move.z, -12.1338 * 5 * step, 0.01);
    hold(0);
    EXPECT_NEAR(glm::length(move), 0, 1e-4);
    EXPECT_EQ(turn, 0);
}

}  // namespace
