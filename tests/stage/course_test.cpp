/*
 * Carries the craft through a short course by setting its position, and checks passing, crashing,
 * laps, rails, arrow, edge mark and colliders. StartWith fills the tables for checkpoints, mission
 * and stage, in which the sky or ground kind is set, before it starts the stage. Pass, HitFrame
 * and Circle are all built on Visit, which works in the checkpoint's own axes and so does not
 * depend on where it stands. Checkpoints are numbered by their place in the list of ids, from 0,
 * and that number ends their name: the second of "a,b" is "b_1".
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/render/models/near_fade.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/mission_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/widgets/cp_mark_go.h"
#include "game/stage/course/check_point_base.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/course/collider_collect.h"
#include "game/stage/course/rotate_check.h"
#include "game/stage/course/test_visible.h"
#include "game/stage/fight_manager.h"
#include "stage/fill_table.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

// The first race with a few checkpoints of the test's choosing, through which the test carries the craft.
class CourseTest : public support::GameTest {
protected:
    void SetUp() override { support::StartToMenu(*this); }

    void StartWith(std::string_view ids, std::string_view endId, StageGroundSky kind = StageGroundSky::Sky) {
        // The rings stand 400 apart along z. The ninth value is what a crash costs: 10 leaves the
        // craft 90 hit points and the pylon's 25 leaves 75. The points listed for "zigzag" bend
        // the leg that leads to it.
        FillTable(CheckPointDataMgr::InitData, R"(
            ["a",     "ring",       1, 0, "0,100,0,0",     "",                       "", "", 10, 0, 1, 0],
            ["b",     "ring",       1, 0, "0,100,400,0",   "",                       "", "", 10, 0, 1, 0],
            ["c",     "ring",       1, 0, "0,100,800,0",   "",                       "", "", 10, 0, 1, 0],
            ["zigzag","ring",       1, 0, "0,100,1200,0",  "0,110,500;0,110,600;80,110,800;-80,110,1000",
                                                                                     "", "", 10, 0, 1, 0],
            ["pylon", "pylon_left", 2, 0, "900,100,0,0",   "",                       "", "", 25, 2, 1, 0])");
        FillTable(MissionDataMgr::InitData, fmt::format(R"(["course", 0, "", 3, "{}"])", ids));
        FillTable(
            StageDataMgr::InitData,
            fmt::format(
                R"(["11001", "1", "", "scene000", "0,10,0,0", 3, false, {}, true, "", "chuangyue_luxian_1",
                                  160, 300, "course", "{}", "", "", "", "goal_race", "stars_race", "", 300, 3, 60, 45])",
                static_cast<int>(kind), endId));
        support::StartStage(*this, "11001");
    }

    CheckPointsMgr& Course() const { return *Find("CpRoot")->Get<CheckPointsMgr>(); }
    Node& CheckPoint(int index) const { return Course().GetCheckPointByIdx(index)->GetNode(); }
    static MainRole& Craft() { return *FightManager::GetMainRole(); }
    static std::string Target() { return FightManager::GetNextTarget()->Name(); }

    void Visit(const Node& checkPoint, std::initializer_list<Vec3> localPlaces) {
        for (const Vec3& place : localPlaces) {
            // The craft jumps from place to place, so a checkpoint sees only these points and
            // nothing in between. Each is held for 0.06 seconds, which also goes into the lap
            // times.
            Craft().GetNode().SetPosition(checkPoint.ToWorld(place));
            RunSeconds(0.06);
        }
    }
    // Enters just before the ring's middle, leaves on the far side and flies clear of it.
    void Pass(int index) { Visit(CheckPoint(index), {{0, 0, -5}, {0, 0, 7}, {0, 0, 30}}); }
    // 33 to the side is on the frame and not in the opening; 60 is clear of it.
    void HitFrame(int index) { Visit(CheckPoint(index), {{33, 0, 0}, {60, 0, 0}}); }
    // One loop in four steps, by way of -z, +x, +z and -x, far enough out to miss the pillar.
    void Circle(int index) {
        Visit(CheckPoint(index), {{0, 0, -55}, {55, 0, 0}, {0, 0, 55}, {-55, 0, 9.7f}});
    }

    void PlayAgain() {
        FightManager::PlayAgain();
        RunSeconds(2.7);
    }
};

TEST_F(CourseTest, OnlyTheTargetIsPassedAndOnlyForward) {
    StartWith("a, b,c", "c");
    // Midway between z = 0 and z = 800, at a height of 10 though the rings are at 100.
    EXPECT_EQ(Course().GetCheckPointsCenter(), Vec3(0, 10, 400));

    // Ring 1 is not yet the target, and ring 0 is then flown from back to front. Neither may count
    // or start the clock.
    Pass(1);
    Visit(CheckPoint(0), {{0, 0, 7}, {0, 0, -5}, {0, 0, -30}});
    EXPECT_EQ(Course().GetPassedCount(), 0);
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);

    Pass(0);
    // The blank after the comma stays in the name, yet the row is found.
    EXPECT_EQ(Target(), " b_1");
    EXPECT_FALSE(CheckPoint(0).IsShown());
    EXPECT_TRUE(CheckPoint(1).At("Arrow/CpArrow")->IsShown());
    EXPECT_GT(FightUIMgr::GetCostTime(), 0);

    Pass(1);
    Pass(2);
    EXPECT_EQ(Course().GetPassedCount(), 3);
    // GetDesCount counts crashed checkpoints, and here each one was passed.
    EXPECT_EQ(Course().GetDesCount(), 0);
    EXPECT_TRUE(Course().IsAllFinished());
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
}

// The course goes on seeing the craft while the stage is paused, as a real drone flies on.
TEST_F(CourseTest, AFirstRingPassedInAPauseStartsAClockThatCountsOnlyAfterIt) {
    StartWith("a,b,c", "c");
    FightManager::Pause(true);
    Pass(0);
    RunSeconds(5);
    EXPECT_EQ(Course().GetPassedCount(), 1);
    // The ring counts in the pause, but the five seconds that follow add nothing to the clock.
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);

    FightManager::Pause(false);
    RunSeconds(2);
    EXPECT_NEAR(FightUIMgr::GetCostTime(), 2, 0.05);
}

// Nothing could end it later: the clock waits for a first checkpoint. Both kinds of race are judged, the
// one behind its ready panel and the one that starts at once.
TEST_F(CourseTest, ARaceWithoutACheckpointIsJudgedAtItsStart) {
    for (const auto kind : {StageGroundSky::Sky, StageGroundSky::Ground}) {
        StartWith("", "c", kind);
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("checkPointList should not be null")));
        RunUntilShown("LoseGamePanel/Normal/btn/exit");
        EXPECT_EQ(FightUIMgr::GetCostTime(), 0);
        ClickWhenReady("LoseGamePanel/Normal/btn/exit");
        // The next round starts from outside the fight, so the scene has to be gone first.
        RunUntil([] { return !FightManager::IsInFightScene(); });
    }
}

// The craft faces along the course; a crashed ring hands the race on to the next. The picture's middle is 0.
TEST_F(CourseTest, TheCracksOfARimHitSitOnTheSideThatWasHit) {
    StartWith("a,b,c", "c");
    const auto crack = [&] {
        // Answers where the crack that is shown sits, in the coordinates of the picture, and
        // throws when there is none, so a missing effect cannot pass as one in the middle.
        const auto picture = UIManager::UINormalRootTr()->At("FightUIPanel/Normal");
        for (const auto& effect : picture->At("Effect")->Children()) {
            if (effect->IsShown()) return Vec2(picture->ToLocal(effect->At("suiping")->Position()));
        }
        throw std::runtime_error("no crack is shown");
    };
    const struct {
        Vec3 inRing;
        Vec2 side;
    } hits[] = {{{29, 0, 0}, {1, 0}}, {{-29, 0, 0}, {-1, 0}}, {{0, -29, -2}, {0, -1}}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Stands before the ring first, so that the jump onto its rim is a fresh touch.
        Visit(CheckPoint(index), {{0, 0, -60}, hits[index].inRing});
        ASSERT_EQ(Course().GetDesCount(), index + 1);
        const Vec2 place = crack();
        const Vec2 side = hits[index].side;
        // The dot product is the distance towards the side that was hit. Swapping the components
        // of `side` gives the other axis, along which the crack must stay near the middle: a hit
        // at {0, -1} is checked for y below -150 and x within 100.
        EXPECT_GT(glm::dot(place, side), 150) << place.x << ", " << place.y;
        EXPECT_LT(std::abs(glm::dot(place, Vec2(side.y, side.x))), 100) << place.x << ", " << place.y;
    }
}

TEST_F(CourseTest, AFrameHurtsOnceAndMovesTheRaceOnHoweverOftenItWasTouchedBefore) {
    StartWith("a,b,c", "c");
    // The second round shows that a restart forgets the early touch as well as the damage.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Ring 1 is not the target yet, so touching its frame does nothing.
        HitFrame(1);
        EXPECT_EQ(Course().GetDesCount(), 0);

        Pass(0);
        HitFrame(1);
        HitFrame(1);
        EXPECT_EQ(Course().GetDesCount(), 1);
        // Two hits cost the 10 points of one, since the first has already taken the ring out of
        // the race.
        EXPECT_EQ(Craft().Hp(), 90);
        EXPECT_EQ(Target(), "c_2");
        PlayAgain();
    }
}

TEST_F(CourseTest, AGroundRaceTimesThreeLapsFromTheFirstCheckpoint) {
    StartWith("a,b", "b", StageGroundSky::Ground);
    // Time before the first checkpoint must not go into the first lap.
    RunSeconds(2);
    for (const double dawdle : {3.0, 1.0, 2.0}) {
        Pass(0);
        RunSeconds(dawdle);
        Pass(1);
        // In a ground race a passed checkpoint stays, as it is needed again in the next lap.
        EXPECT_TRUE(CheckPoint(1).IsShown());
        EXPECT_EQ(Course().GetLeastCostTime(), 0);
        EXPECT_FALSE(Course().IsAllFinished());
    }
    // A lap ends when the first checkpoint is passed again, so three laps take a fourth pass.
    Pass(0);

    // A lap holds two passes of three places at 0.06 seconds, about 0.36, besides the time
    // dawdled.
    constexpr float twoPasses = 0.37f;
    EXPECT_TRUE(Course().IsAllFinished());
    EXPECT_NEAR(Course().firstCircleTime, 3 + twoPasses, 0.05f);
    EXPECT_NEAR(Course().secondCircleTime, 1 + twoPasses, 0.05f);
    EXPECT_NEAR(Course().thirdCircleTime, 2 + twoPasses, 0.05f);
    // The laps take about 3.37, 1.37 and 2.37 seconds, so the second is the quickest. Until all
    // three are done the answer is 0.
    EXPECT_EQ(Course().GetLeastCostTime(), Course().secondCircleTime);

    PlayAgain();
    EXPECT_EQ(Course().firstCircleTime, 0);
    EXPECT_EQ(Target(), "a_0");
}

TEST_F(CourseTest, ARingKeepsItsEntryIntoTheNextLapButAPylonForgetsItsLoops) {
    StartWith("a,pylon", "pylon", StageGroundSky::Ground);
    // Goes in without coming out, then hits the frame, so the ring is crashed with its entry still
    // on record.
    Visit(CheckPoint(0), {{0, 0, -5}});
    HitFrame(0);
    Circle(1);
    Circle(1);
    ASSERT_EQ(Target(), "a_0");

    // Entered before it was crashed, the ring is passed by leaving it.
    Visit(CheckPoint(0), {{0, 0, 7}});
    EXPECT_EQ(Target(), "pylon_1");
    // One loop is not enough: the two from the lap before no longer count.
    Circle(1);
    EXPECT_EQ(Target(), "pylon_1");
    Circle(1);
    EXPECT_EQ(Target(), "a_0");
    // Passed are the pylon twice and the ring once; the ring's crash in the first lap is the one
    // in GetDesCount.
    EXPECT_EQ(Course().GetPassedCount(), 3);
    EXPECT_EQ(Course().GetDesCount(), 1);
}

TEST_F(CourseTest, LeavingAPylonsZoneThrowsTheLoopsAwayAndItsPillarHurts) {
    StartWith("a,pylon,b,c", "c");
    // Neither the leg to the pylon nor the one away from it has rails.
    EXPECT_FALSE(CheckPoint(1).Find("LampRoot"));
    EXPECT_FALSE(CheckPoint(2).Find("LampRoot"));

    Pass(0);
    Circle(1);
    // Flies out of the zone after one loop. The next loop is then the first again, so the pylon
    // remains the target.
    Visit(CheckPoint(1), {{0, 0, -300}});
    Circle(1);
    EXPECT_EQ(Target(), "pylon_1");

    // Right at the middle is the pillar. The crash costs 25 points and moves the race on.
    Visit(CheckPoint(1), {{0, 0, -5}});
    EXPECT_EQ(Target(), "b_2");
    EXPECT_EQ(Craft().Hp(), 75);
}

TEST_F(CourseTest, ABrokenRowIsLeftOutAndASingleCheckpointGetsNoRails) {
    StartWith("nowhere,b", "b");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere"),
                                                   testing::HasSubstr("count should be more than 1")));
    // The remaining checkpoint keeps its place in the list, so it is number 1 although there is no
    // number 0.
    Pass(1);
    EXPECT_TRUE(Course().IsAllFinished());
}

TEST_F(CourseTest, RailsKeepToTheirSidesAndLightUpTwoLegsAheadAlsoWhenPlayedAgain) {
    StartWith("a,b,zigzag", "zigzag");
    const Ref<Node> straight = CheckPoint(1).At("LampRoot/Trace_In");
    // The leg runs from z = 0 to 400, so its rail has its middle at 200, 15 to one side.
    EXPECT_EQ(straight->Position(), Vec3(-15, 110, 200));
    EXPECT_EQ(straight->LocalScale(), Vec3(1, 3, 100));
    EXPECT_EQ(straight->Get<engine::MeshRenderer>()->material.textureScale, engine::Vec2(25, 1));
    EXPECT_TRUE(straight->IsShown());

    // This leg runs along z, straight through a point, and then bends both ways.
    const Ref<Node> bent = CheckPoint(2).At("LampRoot");
    // Four points between two rings make five pieces, each with an inner and an outer rail.
    ASSERT_EQ(bent->ChildCount(), 10);
    for (int piece = 0; piece < 5; ++piece) {
        const Vec3 inner = bent->At(fmt::format("Trace_In_{}", piece))->Position();
        const Vec3 outer = bent->At(fmt::format("Trace_Out_{}", piece))->Position();
        // Two rails at 15 on either side are 30 apart. Were they to change sides at a bend, or
        // collapse where the leg runs straight on, this distance would be off.
        EXPECT_NEAR(glm::distance(inner, outer), 30, 0.5f) << "piece " << piece;
    }
    // Rails show for the leg to the second ring at the start, and for the one after it once the
    // first ring is passed.
    EXPECT_FALSE(bent->IsShown());
    Pass(0);
    EXPECT_TRUE(bent->IsShown());

    PlayAgain();
    EXPECT_TRUE(straight->IsShown());
    EXPECT_FALSE(bent->IsShown());
}

// Climbing over the first ring and flying on takes the camera through the arrow above it.
TEST_F(CourseTest, TheArrowFadesAsTheCameraComesNearSoThatItNeverFillsTheView) {
    StartWith("a,b", "b");
    const Ref<Node> dart = Find("CpArrow/Model/Dart");
    const auto fade = dart->Get<engine::NearFade>();
    // Once the camera has passed it, it is behind and not drawn.
    const std::pair<float, float> cases[] = {{-400, 1}, {-35, 0.5f}, {-14, 0},
                                             {0, 0},    {-35, 0.5f}, {-400, 1}};
    // Goes in and out again, so that the fading has to undo itself.
    for (const auto& [along, opacity] : cases) {
        Craft().GetNode().SetPosition(dart->ToWorld({0, 20, 0}) + Vec3(0, 0, along));
        RunFrames(2);
        EXPECT_NEAR(fade->Opacity(), opacity, 0.5f) << along;
        const auto& material = dart->Get<engine::MeshRenderer>()->material;
        EXPECT_FLOAT_EQ(material.color.a, fade->Opacity()) << along;
        // Only a fully opaque arrow may be drawn without blending; at any lower opacity its alpha
        // would have no effect.
        EXPECT_EQ(material.blend == engine::Blend::Opaque, fade->Opacity() == 1) << along;
    }
}

TEST_F(CourseTest, ACheckpointIsSeenThroughTheCamerasOfEitherLayout) {
    StartWith("a,b", "b");
    const Ref<TestVisible> probe = CheckPoint(0).At<TestVisible>("Body");
    for (const DisplayMode layout : {DisplayMode::Normal, DisplayMode::Lumen5}) {
        support::SwitchLayout(*this, layout == DisplayMode::Lumen5);
        // 150 before the ring it lies ahead of the camera, and 150 past it, behind.
        Visit(CheckPoint(0), {{0, 0, -150}});
        EXPECT_TRUE(probe->isVisibale);
        Visit(CheckPoint(0), {{0, 0, 150}});
        EXPECT_FALSE(probe->isVisibale);
    }
}

TEST_F(CourseTest, TheEdgeMarkShowsOnlyForATargetOutOfSightAndGoesWithIt) {
    StartWith("a,b,c", "c");
    const auto shownMarks = [&] {
        const auto marks = Find("/UIRoot")->GetAllInChildren<CpMarkGo>();
        // The mark's own node says nothing about whether it shows: what is switched on and off is
        // its first child.
        return std::ranges::count_if(marks,
                                     [](const auto& mark) { return mark->GetNode().Child(0)->IsShown(); });
    };
    EXPECT_EQ(shownMarks(), 0);
    Visit(CheckPoint(0), {{0, 0, 150}});
    EXPECT_EQ(shownMarks(), 1);

    // The crash takes the ring away before it is seen again.
    Craft().GetNode().SetPosition(CheckPoint(0).ToWorld({33, 0, 0}));
    // By now the target is the next ring, which lies ahead and in sight, so no mark may be left
    // over from the old one.
    RunSeconds(0.2);
    ASSERT_EQ(Target(), "b_1");
    EXPECT_EQ(shownMarks(), 0);
}

TEST_F(CourseTest, WhatEntersARotateCheckFlashesAndFades) {
    StartWith("a,b", "b");
    const Ref<Node> zone = Node::Create("Zone");
    zone->Add<engine::SphereCollider>(5.0f)->SetTrigger(true);
    zone->Add<RotateCheck>();
    // The craft gets a renderer that starts fully transparent, so that the flash can only come
    // from entering the zone.
    const auto renderer = Craft().GetNode().Add<engine::MeshRenderer>();
    renderer->mesh = CheckPoint(0).At<engine::MeshRenderer>("Body")->mesh;
    renderer->material.color.a = 0;

    Visit(*zone, {{0, 0, 0}});
    EXPECT_GT(renderer->material.color.a, 0.95f);
    RunSeconds(0.5);
    // The fade ends at 0.2 and does not go back to the 0 from before.
    EXPECT_FLOAT_EQ(renderer->material.color.a, 0.2f);
}

TEST_F(CourseTest, ACylinderIsARingWhenWideAndTwoWallsWhenLong) {
    StartWith("a,b", "b");
    // The ring's cases fit a rim between radii 4 and 5, with 0.5 allowed for the probe: 4.6 is on
    // it, 3 is in the opening as 3.5 is less than 4, and 5.6 is outside as 5.1 is more than 5. At
    // z = 1 the probe is beside the rim.
    const Vec3 ring(5, 4, 1);
    // Here height does not matter: 0.5 to the side touches even at y = 80, while 1.6 is too far
    // out.
    const Vec3 longOne(1, 0, 10);
    const struct {
        Vec3 size;
        Vec3 place;
        bool touches;
    } cases[] = {
        {ring, {0, 4.6f, 0}, true},     {ring, {3, 0, 0}, false},       {ring, {5.6f, 0, 0}, false},
        {ring, {4.6f, 0, 1}, false},    {longOne, {0.5f, 80, 4}, true}, {longOne, {1.6f, 0, 0}, false},
        {longOne, {0, 0, 5.6f}, false},
    };
    const Ref<Node> probe = Node::Create("Probe");
    const auto cylinder = Node::Create("Part")->Add<CylinderCollider>();
    for (const auto& [size, place, touches] : cases) {
        // The same collider is set up again for each case, so Init has to replace the shape from
        // the case before.
        cylinder->Init(size, 0.5f, *probe, *CheckPoint(1).Get<ColliderCollect>(), ColliderType::Crash);
        probe->SetPosition(place);
        EXPECT_EQ(cylinder->IsCollided(*probe, 0.5f), touches) << place.x << "," << place.y << "," << place.z;
    }
}

}  // namespace
}  // namespace game
