/*
 * Flies the collecting stages 12001 to 12009 with the autopilot, first carefully and then quickly
 * in the same visit, and checks the stars and the conditions ticked on the result panel. Fly
 * returns only once that panel is shown, so IsTicked and the replay button can follow it directly.
 */
#include "engine/ui/graphics/image.h"
#include "game/data/profile/profile.pb.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Manner;

class CollectingStagesTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    // Flies the stage to a win and answers the stars that the profile then holds for it.
    int Fly(Manner manner) {
        support::Autopilot(*this, manner).FlyToEnd();
        EXPECT_GT(FightUIMgr::GetLeftTimePercent(), 0.3f)
            << "the limit leaves a newcomer no room for mistakes";
        RunUntilShown("SucessedPanel");
        // The profile counts these stages from 1, so 12001 is looked up as 1.
        return PlayerInfoStore::GetCurStageInfo(SaveGameType::Collect, GetParam() - 12000)->starcount();
    }

    bool IsTicked(const std::string& condition) {
        const std::string mark = "SucessedPanel/Normal/effectInfo/" + condition + "/BG";
        RunUntilShown(mark);
        // A ticked condition differs from an open one only in its sprite.
        return Find(mark)->Get<engine::Image>()->GetSprite() ==
               engine::Sprite::Find("Fighting/ico_jiesuan_wancheng");
    }
};

TEST_P(CollectingStagesTest, ACarefulPilotWinsAndOnlyAQuickOneEarnsThreeStars) {
    support::StartStage(*this, std::to_string(GetParam()));
    EXPECT_THAT(Fly(Manner::Careful()), testing::AnyOf(1, 2));
    EXPECT_TRUE(IsTicked("Done1")) << "the score";
    EXPECT_FALSE(IsTicked("Done2")) << "the time";

    ClickWhenReady("SucessedPanel/Normal/btn/playAG");
    // The second flight may begin only when the replay has reached the started state.
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    EXPECT_EQ(Fly(Manner::Quick()), 3);
}

// The end of Range is left out: the last stage is 12009.
INSTANTIATE_TEST_SUITE_P(RealControl, CollectingStagesTest, testing::Range(12001, 12010),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
