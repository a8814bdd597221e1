// The drone's telemetry as it comes over a radio in the field, through the real game.

#include "support/noisy_telemetry.h"

#include "engine/scene/clock.h"
#include "game/data/config/fight_consts.h"
#include "game/flight/link/drone_protocol.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Noise;
using support::NoisyTelemetry;
using testing::Each;
using testing::HasSubstr;

// A good packet is decoded in the next physics step, and shown in the frame that runs it.
constexpr double longestLag = engine::Clock::physicsStep + support::Driver::frameSeconds;  // seconds

class RadioLink : public support::GameTest {
protected:
    void StartFlight() {
        support::StartToMenu(*this);
        support::StartStage(*this, FightConsts::realFreeFlyStageId(), CtrlMode::Real);
    }

    static glm::vec3 CraftPosition() { return FightManager::GetPlayerTr()->Position(); }
};

class NoisyRadio : public RadioLink, public testing::WithParamInterface<support::NoiseCase> {};

INSTANTIATE_TEST_SUITE_P(With, NoisyRadio, testing::ValuesIn(support::noiseCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

// Packets too short for their type are logged, but no more than once a second.
TEST_P(NoisyRadio, TheGameIsNeverBehindTheNewestGoodPacket) {
    StartFlight();
    NoisyTelemetry telemetry(*this, GetParam().noise, 20);
    constexpr double secondsAtEachRate = 3;
    for (const double packetsPerSecond : {20, 240, 500}) {
        telemetry.SetPacketsPerSecond(packetsPerSecond);
        const double distanceBefore = DroneProtocol::droneDistance;
        double longest = 0;
        for (int frame = 0; frame < secondsAtEachRate / frameSeconds; ++frame) {
            longest = std::max(longest, telemetry.RunFrame());
        }
        EXPECT_GT(DroneProtocol::droneDistance, distanceBefore) << "the game hears the drone";
        EXPECT_LE(longest, longestLag) << packetsPerSecond << " packets a second";
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Each(HasSubstr("too short")));
        EXPECT_LE(errors.size(), secondsAtEachRate + 1);
    }
}

TEST_F(RadioLink, TheCraftHoldsStillWhileTheDroneIsSilentAndFollowsItAgainWithoutAJump) {
    StartFlight();
    NoisyTelemetry telemetry(*this, Noise::Clean, 70);
    const auto fly = [&](double seconds) {
        float longestStep = 0;
        for (int frame = 0; frame < seconds / frameSeconds; ++frame) {
            const glm::vec3 before = CraftPosition();
            telemetry.RunFrame();
            longestStep = std::max(longestStep, glm::distance(CraftPosition(), before));
        }
        return longestStep;
    };
    const float cruisingStep = fly(3);
    ASSERT_GT(cruisingStep, 0.1f);

    telemetry.FallSilent();
    fly(0.5);
    const glm::vec3 heldAt = CraftPosition();
    fly(2);
    EXPECT_LT(glm::distance(CraftPosition(), heldAt), 0.05f);

    telemetry.FallSilent(false);
    EXPECT_LE(fly(1), cruisingStep * 1.05f);
    EXPECT_GT(glm::distance(CraftPosition(), heldAt), 20 * cruisingStep);
}

// However slow, a healthy link moves the craft in every frame; however fast, the craft holds still soon after
// the link falls silent, but not in the gaps of a noisy link.
TEST_F(RadioLink, TheCraftHoldsStillAfterAFewOfTheLinksOwnGaps) {
    StartFlight();
    NoisyTelemetry telemetry(*this, Noise::Clean, 20);
    const auto moves = [&] {
        const glm::vec3 before = CraftPosition();
        telemetry.RunFrame();
        return glm::distance(CraftPosition(), before) > 1e-4f;
    };
    const struct {
        double packetsPerSecond;
        double shortestHold, longestHold;  // seconds from the last packet to the craft's stop
    } paces[] = {{20, 0.25, 0.35}, {4, 0.7, 1.6}, {3, 0.9, 2.1}};
    for (const auto& [packetsPerSecond, shortestHold, longestHold] : paces) {
        telemetry.SetPacketsPerSecond(packetsPerSecond);
        telemetry.FallSilent(false);
        for (int frame = 0; frame < 5 / frameSeconds; ++frame) telemetry.RunFrame();
        int stillFrames = 0;
        for (int frame = 0; frame < 320; ++frame) stillFrames += moves() ? 0 : 1;
        EXPECT_EQ(stillFrames, 0) << packetsPerSecond << " packets a second";

        telemetry.FallSilent();
        double lastPacketAt = engine::Clock::GameTime();
        double distance = DroneProtocol::droneDistance;
        for (int frame = 0; frame < 5 / frameSeconds && moves(); ++frame) {
            if (DroneProtocol::droneDistance != std::exchange(distance, DroneProtocol::droneDistance)) {
                lastPacketAt = engine::Clock::GameTime();
            }
        }
        const double held = engine::Clock::GameTime() - lastPacketAt;
        EXPECT_GE(held, shortestHold) << packetsPerSecond << " packets a second";
        EXPECT_LE(held, longestHold) << packetsPerSecond << " packets a second";
    }
}

}  // namespace
}  // namespace game
