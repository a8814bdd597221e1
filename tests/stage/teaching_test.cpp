/*
 * Plays the flying lessons and the connection guide with sticks, taps, drags and moves of the
 * craft, and checks what the panels then show. A test enters a lesson as it ships through Enter,
 * or writes a few steps of its own into the guide's table through EnterWithSteps. DoTask then
 * carries either kind through a task that the throttle can fulfil. Nodes are found by their paths,
 * so a renamed node breaks the tests that look for it.
 */
#include "engine/ui/canvas/rect.h"
#include "engine/ui/widgets/toggle.h"
#include "game/data/texts/description_data.h"
#include "game/stage/fight_manager.h"
#include "game/stage/teaching/guide_event.h"
#include "game/stage/teaching/teaching_panel.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using engine::Vec2;
using engine::Vec3;
using testing::HasSubstr;

const std::string sentence = "TeachingUI/Begin/BG/content";
const std::string tips = "TeachingUI/RemoteTeaching/Tips/";
const std::string exitDialog = "TeachingUI/Exit";

class TeachingTest : public support::GameTest {
protected:
    void Enter(EntranceType entrance) {
        support::StartToMenu(*this);
        support::OpenEntrance(*this, entrance);
        RunUntilShown("TeachingUI");
    }

    // Holds a stick for as long as the task with this tip is on show.
    void DoTask(const std::string& tip, float climb) {
        RunUntilShown(tips + tip, 60);
        // The sticks must be at rest when DoTask is called. These seconds show that the task waits
        // for the player, and a stick still held could fulfil it too early.
        RunSeconds(3);
        ASSERT_TRUE(IsShown(tips + tip)) << "the task passed by itself";
        drone.SetSticks({.climb = climb});
        RunUntil([&] { return !IsShown(tips + tip); }, 20, tip);
        drone.SetSticks({});
    }

    // Replaces the steps of the take-off lesson, and enters it.
    void EnterWithSteps(const std::string& rows) {
        support::StartToMenu(*this);
        // The rows must be in the table before the entrance is opened, as the lesson starts from
        // there.
        GuideDataMgr::InitData(R"({"tablename": "GuideData", "tablecontent": [)" + rows + "]}");
        support::OpenEntrance(*this, EntranceType::TakeOnOff);
        RunUntilShown("TeachingUI");
    }
};

TEST_F(TeachingTest, TheTakeOffLessonIsFlownToItsEndAndCanBeTakenAgain) {
    Enter(EntranceType::TakeOnOff);
    RunUntilShown(sentence);
    // Kept to recognise the first sentence when the lesson is taken again.
    const std::string welcome = Label(sentence);
    RunUntilShown("TeachingUI/CurHeightText", 40);
    EXPECT_EQ(Label("TeachingUI/CurHeightText"), "3m");
    drone.SetSticks({.climb = 0.6f});
    RunUntil([&] { return FightManager::GetPlayerCurRealHeight() > 1.2f; }, 10, "a climb");
    // The climb was stopped just above 1.2 m, so the text still begins with 1 and has two decimals
    // at most, as in 1.2m or 1.25m.
    EXPECT_THAT(Label("TeachingUI/CurHeightText"), testing::MatchesRegex(R"(1\.[0-9]{0,2}m)"));
    // Without this the craft would climb on through the three idle seconds of DoTask and pass the
    // 3 m by itself.
    drone.SetSticks({});
    EXPECT_EQ(Label("RemoteTeaching/AddContent/content"), "Take off and climb to 3 m");

    DoTask("10_Climb", 0.6f);
    EXPECT_GE(FightManager::GetPlayerCurRealHeight(), 3);
    // DoTask returns as soon as the tip is gone, and the height text may need another frame to
    // follow.
    RunFrames();
    EXPECT_FALSE(IsShown("TeachingUI/CurHeightText"));
    DoTask("11_Land", -1);
    EXPECT_EQ(FightManager::GetPlayerCurRealHeight(), 0);

    ClickWhenReady(exitDialog + "/YesBtn");
    RunUntilShown(sentence);
    EXPECT_EQ(Label(sentence), welcome);
    EXPECT_FALSE(IsShown(exitDialog));
}

TEST_F(TeachingTest, TheMovingLessonIsFlownToItsEndAndLeadsBackToTheMenu) {
    Enter(EntranceType::MoveRotate);
    DoTask("10_Climb", 0.6f);
    RunUntilShown(tips + "3_Elevator/arrow");
    EXPECT_EQ(Find("RemoteTeaching")->LocalScale(), Vec3(1));
    EXPECT_TRUE(IsShown("RemoteTeaching/BG"));
    DoTask("11_Land", -1);

    ClickWhenReady(exitDialog + "/NoBtn");
    RunUntilShown("InitMain");
    EXPECT_FALSE(TeachingPanel::IsInit());
}

TEST_F(TeachingTest, TapsHurryExplanationsButNotTasksAndSkippingNeverStrandsTheLesson) {
    EnterWithSteps(R"(["a", 1, 1, "", "", 99, "", "lesson_landed", ""],
                      ["b", 1, 2, "6,7", "", 99, "", "tip_display", ""],
                      ["c", 1, 9, "10", "1", 0, "", "tip_climb", "task_land"],
                      ["d", 1, 7, "8,9", "", 99, "", "tip_buttons,tip_battery", ""],
                      ["e", 1, 0, "", "", 0, "", "", ""])");
    RunUntilShown(sentence);
    // The width grows by 25 for every two letters, and an odd one is dropped: 15 letters count as
    // 7, which gives 7 * 25 + 50 = 225.
    EXPECT_EQ(Find("TeachingUI/Begin")->Get<engine::Rect>()->Size(), Vec2(7 * 25 + 50, 50));  // 15 letters
    Click("TeachingUI/BG");
    RunSeconds(2);
    EXPECT_TRUE(IsShown("RemoteTeaching/Remote"));
    // Step b names the tips 6 and 7 but has a single text, so tip 6 stays hidden.
    EXPECT_FALSE(IsShown(tips + "6_Display")) << "two tips with one text";

    // More taps than step b needs, and a skip on top. The surplus falls on the climbing task,
    // which must still be there for DoTask.
    Click("TeachingUI/BG");
    Click("TeachingUI/BG");
    Click("TeachingUI/Skip");
    DoTask("10_Climb", 1);

    RunUntilShown(tips + "9_Battery/arrow");
    // Tips and texts pair up by their order in the row: 8 takes tip_buttons and 9 takes
    // tip_battery.
    EXPECT_EQ(Label(tips + "9_Battery"), DescriptionDataMgr::GetDescritionById("tip_battery"));
    EXPECT_EQ(Find(tips + "8_Buttons/BG")->Get<engine::Rect>()->Size(), Vec2(265, 68));
    Click("TeachingUI/BG");
    EXPECT_TRUE(IsShown("RemoteTeaching/RemoteBack"));
    Click("TeachingUI/Skip");
    EXPECT_FALSE(IsShown("RemoteTeaching"));
    // The lesson is over by now, and a late tap must not take the dialog away.
    Click("TeachingUI/BG");
    EXPECT_TRUE(IsShown(exitDialog));
}

TEST_F(TeachingTest, ThePauseButtonStaysWithinReachInBothLayouts) {
    Enter(EntranceType::TakeOnOff);
    RunUntilShown("RemoteTeaching");
    EXPECT_TRUE(CanClick("Normal/PauseBtn"));
    // The goggle layout has a pause button in each half, and both must react.
    support::SwitchLayout(*this, true);
    EXPECT_TRUE(CanClick("Goggle/Left/PauseBtn"));
    EXPECT_TRUE(CanClick("Goggle/Right/PauseBtn"));
}

TEST_F(TeachingTest, MovingTasksAskForTheTwoWaysOfAnAxisInTurn) {
    EnterWithSteps(R"(["a", 1, 10, "12", "2", 0, "", "tip_elevator", "task_land"],
                      ["b", 1, 11, "13", "2", 0, "", "tip_aileron", "task_land"],
                      ["c", 1, 10, "12", "2", 0, "", "tip_elevator", "task_land"],
                      ["d", 1, 11, "13", "2", 0, "", "tip_aileron", "task_land"],
                      ["e", 1, 0, "", "", 0, "", "", ""])");
    const auto craft = FightManager::GetPlayerTr();
    // Turned by 70 degrees, the craft's axes differ from the world's. A task that measured along
    // the wrong ones would see only about 1.7 of 5 metres and never pass.
    craft->SetEuler({0, 70, 0});
    const std::pair<std::string, Vec3> tasks[]{{"12_ForwardBack", {0, 0, 1}},
                                               {"13_Sideways", {-1, 0, 0}},
                                               {"12_ForwardBack", {0, 0, -1}},
                                               {"13_Sideways", {1, 0, 0}}};
    for (const auto& [tip, way] : tasks) {
        RunSeconds(2);
        // Only metres in the wanted way count. After two moves they are 4.9, while a sum of both
        // ways would be 7.9 and pass too early. The last move makes them 5.1, where the net way is
        // just 2.1.
        for (const float metres : {-3.0f, 4.9f, 0.2f}) {
            ASSERT_TRUE(IsShown(tips + tip)) << "before moving by " << metres;
            craft->Translate(way * metres);
            RunFrames(3);
        }
        ASSERT_FALSE(IsShown(tips + tip));
    }
    EXPECT_TRUE(IsShown(exitDialog));
}

TEST_F(TeachingTest, ALessonLeftInMidStepLeavesNoTimerBehind) {
    EnterWithSteps(R"(["a", 1, 6, "", "", 5, "", "", ""],
                      ["b", 2, 2, "2", "", 99, "", "tip_throttle", ""], ["c", 2, 0, "", "", 0, "", "", ""])");
    RunSeconds(2);
    support::EnterStage(*this, "16002");
    // The step was left after 2 seconds and its row says 5, so a timer left behind would go off
    // within these 6.
    RunSeconds(6);
    EXPECT_FALSE(IsShown(exitDialog));

    TeachingPanel::Clear();
    TeachingPanel::Open(2);
    RunSeconds(1);  // the tip is unfolding
    TeachingPanel::Clear();
    // Nothing is checked afterwards. The time is there for whatever still runs on the cleared
    // panel to show itself as a failure.
    RunSeconds(2);
}

TEST_F(TeachingTest, TheConnectionGuideIsPagedByButtonsAndSwipesAndEndsAtTheMenu) {
    Enter(EntranceType::Connect);
    const std::string strip = "TeachConect/Bg/Content";
    // Pages count from 0 to 2 and the toggles from 1. The strip moves left by 1024 for each page,
    // so page 2 rests at -2048. The wait lets a slide finish, as the position is compared at rest.
    const auto expectPage = [&](int page) {
        RunSeconds(0.6);
        EXPECT_FLOAT_EQ(Find(strip)->LocalPosition().x, -1024.0f * static_cast<float>(page));
        EXPECT_EQ(IsShown("TeachConect/Left"), page > 0);
        EXPECT_EQ(IsShown("TeachConect/Right"), page < 2);
        EXPECT_TRUE(Find("ToggleGroup/Toggle" + std::to_string(page + 1))->Get<engine::Toggle>()->IsOn());
    };
    EXPECT_THAT(Label(strip + "/Grid0/Text"), HasSubstr(",\nthen"));

    // Neither drag may turn the page: there is none before the first, and 90 is too short a way
    // where 150 is enough.
    Drag(strip, {150, 0});
    Drag(strip, {-90, 0});
    expectPage(0);
    Drag(strip, {-150, 0}, 0.1);
    // If this one counted too, the guide would be on page 2.
    Drag(strip, {-150, 0}, 0.1);  // during the slide
    expectPage(1);
    Click("TeachConect/Right/touchrect");
    expectPage(2);
    Drag(strip, {150, 0});
    expectPage(1);
    Click("TeachConect/Left/touchrect");
    expectPage(0);

    Click("TeachConect/Right/touchrect");
    expectPage(1);
    Click("TeachConect/Right/touchrect");
    // Shorter than the wait in expectPage, so that the exit button is tried on a moving strip.
    RunSeconds(0.4);  // still sliding
    Click(strip + "/Grid2/ExitBtn");
    RunSeconds(1);
    EXPECT_FALSE(IsShown("TeachingUI"));
    EXPECT_TRUE(IsShown("InitMain"));
}

}  // namespace
