/*
 * Flies the simulated craft through the real game by its sticks and checks the control loops,
 * thrust curve, arming, flight zone, restart, pause and chase view. The fixture starts a stage and
 * keeps the craft's node, body and flight model. A test first arms the craft, since a locked one
 * does not take off, and then usually places it in a steady hover, from which it applies the
 * sticks under test.
 */
#include "engine/physics/body.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/scene_data.h"
#include "game/data/texts/language_data.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/sim/calculate_base_physics.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

// Maps a throttle of 0.37 from the range 0 to 1 onto the stick's -1 to 1, which gives -0.26. The
// curve tested below yields a force of 9.83 there, close to gravity's 9.81 for a unit mass.
constexpr float hoverStick = 0.37f * 2 - 1;

// With a constant error of 2 and gains of 1, the proportional part gives 2 and the sum of the
// earlier errors adds 0, 2 and 4. The differential part stays at 100 although the error does not
// change, so it follows the error itself.
TEST(PidLoop, IntegratesThePreviousErrorAndDifferentiatesNothing) {
    PidLoop integrating, differentiating;
    for (const float expected : {2, 4, 6}) {
        EXPECT_FLOAT_EQ(integrating.Step({1, 1, 0}, 2), expected);
        EXPECT_FLOAT_EQ(differentiating.Step({0, 0, 1}, 2), 100);
    }
}

// Free flight over the desert.
class FlightModel : public support::GameTest {
protected:
    void SetUp() override {
        // The craft belongs to the stage, so the references can be fetched only after the start.
        support::StartStage(*this, "25001");
        craft = FightManager::GetPlayerTr();
        body = craft->Get<engine::Body>();
        model = craft->Get<CalculateBasePhysics>();
    }

    // Holds the throttle down until the model unlocks. The stick stays down afterwards, so callers
    // set it anew.
    void Arm() {
        drone.SetSticks({.climb = -1});
        RunUntil([this] { return !model->IsLocked(); });
    }

    // Clears both velocities as well as the pose, so that a measurement does not inherit motion
    // from the one before.
    void HoverAt(const Vec3& position) {
        drone.SetSticks({.climb = hoverStick});
        craft->SetPosition(position);
        craft->SetRotation({});
        body->SetVelocity({});
        body->SetAngularVelocity({});
        RunSeconds(0.1);
    }

    struct Response {
        float settleSeconds = 0;  // until it stays within 5 % of what was asked
        float overshoot = 0;
    };

    Response Measure(host::Sticks sticks, float asked, const std::function<float()>& read) {
        HoverAt({0, 100, 0});
        // Replaces whatever climb the caller passed, so that the craft keeps its height while
        // another axis is measured.
        sticks.climb = hoverStick;
        drone.SetSticks(sticks);
        Response response;
        for (int frame = 1; frame <= 80; ++frame) {
            RunFrames();
            // Dividing by the asked value removes its sign: -33 for an asked -30 is an overshoot
            // of 0.1. The asked value must not be zero.
            const float error = read() / asked - 1;
            // Keeps the last frame outside the band, so a response that leaves it again counts as
            // unsettled until then, and one that never settles reports the whole 80 frames.
            if (std::abs(error) > 0.05f) response.settleSeconds = static_cast<float>(frame * frameSeconds);
            response.overshoot = std::max(response.overshoot, error);
        }
        std::printf("asked %.0f: settled in %.2f s, overshoot %.1f %%\n", asked, response.settleSeconds,
                    response.overshoot * 100);
        return response;
    }

    Ref<Node> craft;
    Ref<engine::Body> body;
    Ref<CalculateBasePhysics> model;
};

TEST_F(FlightModel, AFullStickSettlesQuicklyInBothLaws) {
    const auto params = PlayerInfoStore::FlyCtrlParams();
    const auto lean = [this](int axis) {
        // Turns an Euler angle into a signed lean, so 350 degrees reads as -10.
        return [this, axis] { return engine::ShortestTurn(0, craft->Euler()[axis]); };
    };
    const auto rate = [this](int axis) {
        return [this, axis] {
            // The conjugate rotation brings the world's angular velocity into the craft's own
            // axes, where the stick's request applies.
            return glm::degrees(glm::conjugate(craft->Rotation()) * body->AngularVelocity())[axis];
        };
    };
    Arm();
    // The braces guarantee that the measurements run from left to right. A forward or right stick
    // asks for an angle here and for a turning rate in ACRO, while the turn stick asks for a rate
    // in both.
    for (const Response& level : {Measure({.forward = 1}, params->pitchangle(), lean(0)),
                                  Measure({.right = 1}, -params->rollangle(), lean(2)),
                                  Measure({.turn = 1}, params->yawsp(), rate(1))}) {
        EXPECT_LE(level.settleSeconds, 0.5f);
        EXPECT_LT(level.overshoot, 0.1f);
    }
    FightManager::SetSimuMode(SimType::ACRO);
    for (const Response& acro : {Measure({.forward = 1}, params->pitchsp(), rate(0)),
                                 Measure({.right = 1}, -params->rollsp(), rate(2)),
                                 Measure({.turn = 1}, params->yawsp(), rate(1))}) {
        EXPECT_LE(acro.settleSeconds, 0.2f);
        EXPECT_LT(acro.overshoot, 0.1f);
    }
}

TEST_F(FlightModel, ThrustFollowsItsCurveAndHoversNearAThirdOfTheThrottle) {
    PlayerInfoStore::FlyCtrlParams()->set_maxthro(2);
    // The new limit yields 19.62 at full throttle, so a force above 19.7 shows that the old one
    // still applies.
    EXPECT_GT(model->GetForceByThro(1), 19.7f) << "a change waits for the parameters to be read again";
    CalculateBasePhysics::UpdateSimCtrlArgs();
    const std::pair<float, float> curve[] = {{0.05f, 0},     {0.1f, -0.0088f}, {0.2f, 5.38f},
                                             {0.37f, 9.83f}, {0.43f, 11.58f},  {1, 19.62f}};
    for (const auto& [throttle, force] : curve) EXPECT_NEAR(model->GetForceByThro(throttle), force, 0.005f);

    Arm();
    HoverAt({0, 100, 0});
    RunSeconds(3);
    EXPECT_NEAR(craft->Position().y, 100, 0.5f);
}

TEST_F(FlightModel, ArmsOnlyAfterTheThrottleHasBeenDown) {
    const float start = craft->Position().y;
    drone.SetSticks({.climb = -1});
    RunSeconds(1);
    EXPECT_TRUE(model->IsLocked()) << "not in the first two seconds";
    // Raising the throttle before the craft has unlocked must not lift it, even after the first
    // seconds have passed.
    drone.SetSticks({.climb = 1});
    RunSeconds(3);
    EXPECT_LE(craft->Position().y, start);

    Arm();
    drone.SetSticks({.climb = 1});
    RunSeconds(1);
    EXPECT_GT(craft->Position().y, start + 3);
}

TEST_F(FlightModel, StaysInsideTheZoneAndIsWarned) {
    const auto scene = PlayerInfo::GetCurSceneData();
    // The range is text holding two numbers, and y is its upper end.
    const float east = StringHelper::GetVector2FromStr(scene->flyAxisXRange).y;
    const float ceiling = StringHelper::GetVector2FromStr(scene->flyHeightRange).y;
    Arm();
    // Starts 2 short of both limits, so that three seconds at full stick press the craft into the
    // corner.
    HoverAt({east - 2, ceiling - 2, 0});
    drone.SetSticks({.right = 1, .climb = 1});
    RunSeconds(3);
    EXPECT_NEAR(craft->Position().x, east, 0.01f);
    EXPECT_NEAR(craft->Position().y, ceiling, 0.01f);
    const std::string warning = LanguageDataMgr::GetLanguageTxt(LanguageId::SIM_ZONE_WARNING);
    EXPECT_THAT(Labels("FightUIPanel"), testing::Contains(warning));
}

TEST_F(FlightModel, LyingOnItsBackRestartsTheStageButLandingDoesNot) {
    const Vec3 start = craft->Position();
    Arm();
    HoverAt({10, 1, 10});
    drone.SetSticks({.climb = -1});
    RunSeconds(5);
    // A restart would have put the craft back at its starting point, so staying near x = 10 proves
    // that the landing caused none.
    EXPECT_NEAR(craft->Position().x, 10, 0.5f);

    craft->SetPosition({10, 0.07f, 10});  // any higher, and it would right itself before it fell
    craft->SetEuler({0, 0, 180});
    RunUntil([&] { return glm::distance(craft->Position(), start) < 1; }, 5, "the restart");
    EXPECT_GT(craft->Up().y, 0.99f);
}

TEST_F(FlightModel, APauseHoldsItInTheAir) {
    Arm();
    HoverAt({0, 100, 0});
    FightManager::Pause(true);
    // The throttle is cut while the game is paused. The same stick makes the craft fall by more
    // than 3 in the first second after the pause.
    drone.SetSticks({.climb = -1});
    RunSeconds(2);
    EXPECT_NEAR(craft->Position().y, 100, 0.1f);
    FightManager::Pause(false);
    RunSeconds(1);
    EXPECT_LT(craft->Position().y, 97);
}

TEST_F(FlightModel, TheChaseViewShowsLampsPropellersAndAShadow) {
    FightManager::GetMainRole()->ChangeView(false);
    Arm();
    HoverAt({10, 3, 10});
    // The pairs tell whether the left and the right lamp are lit. In the third case the sticks
    // disagree, and the turn to the left wins over the push to the right. In the first, pulling
    // back goes with both lamps lit despite the turn.
    const std::pair<host::Sticks, std::pair<bool, bool>> cases[] = {
        {{.forward = -0.3f, .turn = 1}, {true, true}},
        {{.right = 0.5f, .turn = 0.04f}, {false, true}},
        {{.right = 1, .turn = -1}, {true, false}},
        {{}, {false, false}}};
    for (const auto& [sticks, lit] : cases) {
        drone.SetSticks(sticks);
        RunSeconds(0.05);
        EXPECT_EQ(std::pair(IsShown("YellowLeft0"), IsShown("YellowRight1")), lit);
    }
    EXPECT_TRUE(IsShown("air01/plan01") && !IsShown("air01/box01"));
    // The shadow lies on the ground at 0 although the craft hovers at about 3.
    EXPECT_NEAR(Find("ShadowProjector/Shadow")->Position().y, 0, 0.1f);
}

}  // namespace
}  // namespace game
