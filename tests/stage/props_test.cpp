/*
 * Checks effects, obstacles and guide props on nodes and table rows that the tests make
 * themselves. An effect reports its end through a callback, an obstacle spends itself on the
 * craft, and guide props are laid out from a stage row's text. The obstacle test also starts a
 * stage, since it needs a craft to hit.
 */
#include "engine/physics/collider.h"
#include "game/data/actors/effect_data.h"
#include "game/data/actors/obstacle_data.h"
#include "game/data/stages/stage_data.h"
#include "game/stage/props/effect_player.h"
#include "game/stage/props/guide_prop_mgr.h"
#include "game/stage/props/ob_stacle.h"
#include "stage/collecting_test.h"

namespace game {
namespace {

using testing::HasSubstr;

using PropsTest = CollectingTest;

TEST_F(PropsTest, AnEffectCallsBackWhenItsTimeIsUpOrItsParentGoes) {
    // The callbacks add 1 and 10, so the sum tells which of them ran, and how often.
    int ended = 0;
    const auto parent = Node::Create("Parent");
    EffectPlayer::CreateNew("fx_pick_up", parent, [&] { ended += 1; });
    const auto placed = EffectPlayer::CreateNew("fx_pick_up", Vec3(1, 2, 3), [&] { ended += 10; });
    EXPECT_EQ(Find("/effect_fx_pick_up")->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(engine::Layers::Name(Find("Parent/effect_fx_pick_up/Burst")->GetLayer()), "Effect");

    // Ends the attached effect early; the placed one runs its full time, between 0.9 and 1.1 s.
    parent->DestroyNow();
    RunSeconds(0.9);
    EXPECT_EQ(ended, 1);
    RunSeconds(0.2);
    EXPECT_EQ(ended, 11);
    EXPECT_FALSE(placed);
}

TEST_F(PropsTest, AnEffectWithoutRowOrTemplateIsLoggedAndNeverCallsBack) {
    // This becomes the whole table: "lost" has a row whose template cannot be loaded, and "none"
    // has no row.
    FillTable(EffectDataMgr::InitData, R"(["lost", "Prefabs/Nowhere", "", 0, 1])");
    const auto fail = [] { ADD_FAILURE(); };
    EXPECT_FALSE(EffectPlayer::CreateNew("lost", Vec3(), fail));
    ExpectError("can not get prefab for efectId = lost prefabPath = Prefabs/Nowhere");
    EXPECT_FALSE(EffectPlayer::CreateNew("none", Vec3(), fail));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("can not get EffectDataItem for effectis = none")));
}

TEST_F(PropsTest, AnObstacleHurtsTheCraftAndBreaks) {
    StartWith("small");
    const auto rock = Node::Create("Rock");
    rock->SetPosition({0, 900, 0});
    rock->Add<engine::SphereCollider>(5)->SetTrigger(true);
    rock->Add<ObStacle>()->Init(
        Row<ObStacleDataItem>::Of({.id = "rock", .roleId = "gift", .hurtPoint = 30, .startTrans = ""}));

    MoveCraftTo(rock->Position());
    RunSeconds(0.1);
    EXPECT_EQ(Craft().Hp(), Craft().MaxHp() - 30);
    EXPECT_FALSE(rock);
    // The effect is a root node and not a child of the rock, so it is still there after the rock
    // has gone.
    EXPECT_EQ(Find("/effect_fx_pick_up")->Position(), Vec3(0, 900, 0));
}

TEST_F(PropsTest, GuidePropsAreNumberedWithinTheirRole) {
    StageDataItem stage;
    // Semicolons part the roles and a plus parts the places of one role, each written as x, y, z
    // and a turn about y in degrees. The empty part adds nothing, so 2 + 1 = 3 props are made, and
    // gift_gem counts from 0 again.
    stage.guideInfo = "gift:1,2,3,90+4,5,6,0;;gift_gem:7,8,9,0";
    Node::Create("Guide")->Add<GuidePropMgr>()->Init(Row<StageDataItem>::Of(stage));

    EXPECT_EQ(Find("Guide")->ChildCount(), 3);
    EXPECT_NEAR(Find("Guide/gift_0")->Euler().y, 90, 0.01);
    EXPECT_EQ(Find("Guide/gift_1")->Position(), Vec3(4, 5, 6));
    EXPECT_EQ(Find("Guide/gift_gem_0")->Tag(), "Npc");
}

}  // namespace
}  // namespace game
