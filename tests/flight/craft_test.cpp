/*
 * Runs real stages and checks the player's craft: its hit points and score, its fire area, and
 * which cameras run in each view and screen layout. Camera tests compare the names of the running
 * cameras and sample pixels of a screenshot, so they notice both a wrong choice of camera and a
 * picture that stays blank. The craft exists once a stage has been entered, so each test does that
 * first.
 */
#include "engine/render/camera.h"
#include "engine/render/gpu/render_texture.h"
#include "game/core/app/event_hook.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/config/fight_consts.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/view/camera_switch.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

class Craft : public support::GameTest {
protected:
    static MainRole& Role() { return *FightManager::GetMainRole(); }

    static void SwitchTo(DisplayMode mode) {
        // The mode is stored first because the event carries no argument that would tell its
        // handlers the new one.
        PlayerInfoStore::SetDisplayMode(mode);
        EventHook::OnChangeViewMode();
    }

    // The running cameras of the craft and its chase rig.
    static std::vector<std::string> RunningCameras() {
        std::vector<std::string> names;
        for (const auto& camera : Role().GetNode().Parent()->GetAllInChildren<engine::Camera>()) {
            if (camera->IsRunning()) names.push_back(camera->GetNode().Name());
        }
        return names;
    }

    // Whether the upper part of the picture at that share of the screen's width shows a blue sky.
    bool ShowsSkyAt(float across) {
        // Lets some frames pass so that the screenshot shows the current state. Callers that poll
        // this therefore advance the game as well.
        RunSeconds(0.1);
        const engine::Bitmap picture = Screenshot();
        const auto pixel = picture.At(static_cast<int>(across * 1136), 230);
        // Blue must also exceed red, so that white or grey does not pass for sky.
        return pixel.b > 0.5f && pixel.b > pixel.r;
    }
};

TEST_F(Craft, DiesOnceAndThenTakesNeitherHitsNorScore) {
    support::StartStage(*this, "12001");
    Role().OnGetScore(30, {});
    // Leaves one hit point. The next hit of 50 goes far beyond it, yet the total stops at 0, and
    // the second 30 points come too late to count.
    Role().OnBeAttack(Role().MaxHp() - 1);
    EXPECT_FALSE(Role().IsGameOver());
    Role().OnBeAttack(50);
    Role().OnGetScore(30, {});
    EXPECT_TRUE(Role().IsGameOver());
    EXPECT_EQ(std::pair(Role().Hp(), Role().Score()), std::pair(0, 30));
}

TEST_F(Craft, HitsCostNothingInFreeFlight) {
    support::StartStage(*this, "15001");
    Role().OnBeAttack(1000);
    EXPECT_EQ(Role().Hp(), Role().MaxHp());
}

TEST_F(Craft, TheFireAreaIsAConeWithItsEdges) {
    support::EnterStage(*this, "13001");
    engine::Node& craft = Role().GetNode();
    craft.ResetLocalPose();
    // The point (50, 0, 50) lies at exactly 45 degrees, just inside the angle, while (51, 0, 50)
    // lies at about 45.6. Both are some 71 away, so the angle alone decides between them. Straight
    // ahead, 100 is still in reach and 101 is not.
    const WeaponDataItem weapon{.shootAngle = 45.01f, .atkDistance = 100};
    EXPECT_TRUE(Role().IsInFireArea({0, 0, 100}, weapon) && Role().IsInFireArea({50, 0, 50}, weapon));
    EXPECT_FALSE(Role().IsInFireArea({0, 0, 101}, weapon) || Role().IsInFireArea({51, 0, 50}, weapon));
}

TEST_F(Craft, BothLayoutsShowTheVideoAlsoAfterASwitchInMidFlight) {
    support::StartStage(*this, "15001");
    Screenshot();
    RunUntil([this] { return ShowsSkyAt(0.4f); }, 20, "the video");
    EXPECT_THAT(RunningCameras(), testing::ElementsAre("First"));

    SwitchTo(DisplayMode::Lumen5);
    // One sample in each half of the picture, as the split layout has a camera for either side.
    EXPECT_TRUE(ShowsSkyAt(0.2f) && ShowsSkyAt(0.7f));
    EXPECT_THAT(RunningCameras(), testing::ElementsAre("$LeftCam$", "$RightCam$"));
    const auto view = Role().GetCurCameraSwitch();
    EXPECT_EQ(view->leftCam->targetTexture, UIManager::LeftRenderTex());
    EXPECT_EQ(view->rightCam->fieldOfView, view->relativeCamera->fieldOfView);
}

TEST_F(Craft, ASimulatedFlightKeepsItsPictureWhenTheLayoutChanges) {
    support::StartStage(*this, "25001");
    RunSeconds(1.5);  // the fade from black
    SwitchTo(DisplayMode::Lumen5);
    EXPECT_TRUE(ShowsSkyAt(0.2f) && ShowsSkyAt(0.7f));
    // The view changes while the split layout is on, and the choice must survive the return to the
    // normal layout.
    Role().ChangeView(false);
    SwitchTo(DisplayMode::Normal);
    EXPECT_THAT(RunningCameras(), testing::ElementsAre("Camera"));
}

TEST_F(Craft, TheDemoStageCutsFromOneCameraToAnother) {
    support::EnterStage(*this, "26001");
    std::vector<std::string> before;
    for (int cut = 0; cut < 8; ++cut) {
        ASSERT_EQ(RunningCameras().size(), 1);
        EXPECT_NE(RunningCameras(), before);
        before = RunningCameras();
        // Waits slightly longer than the interval, so that one cut has happened before the next
        // look. The empty list lets the first comparison pass.
        RunSeconds(FightConsts::dibaiStageCameraInterval() + 0.05);
    }
    FightManager::OnSkipDibaiRecord();
    EXPECT_THAT(RunningCameras(), testing::ElementsAre("First"));
    Role().ChangeView(false);
    EXPECT_THAT(RunningCameras(), testing::ElementsAre("Camera"));
}

}  // namespace
}  // namespace game
