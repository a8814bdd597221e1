/*
 * Checks what a finished stage shows on the results panel and what it leaves in the saved profile.
 * Most tests skip the flight: Choose makes a stage the current one, a result is filled in by hand,
 * and Win opens the panel with it. Saved then reads the profile's file from disk, so the checks
 * cover what was really written. The last test flies a stage twice with the autopilot and goes on
 * through the panel's own buttons.
 */
#include <fstream>

#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/panels/success_panel.h"
#include "hud/hud_test.h"
#include "support/autopilot/autopilot.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ResultsTest : public HudTest {
protected:
    using enum SaveGameType;

    void SetUp() override { support::StartToMenu(*this); }

    // Makes that the stage being played, and answers a result for it.
    static StageInfo Choose(SaveGameType family, int index, CtrlMode control = CtrlMode::Real) {
        // The index counts from 1, as the slots do in Saved, and one outside the family's list
        // makes at() throw.
        const auto stage =
            StageDataMgr::GetDataItemById(PlayerInfoStore::GetStageListByType(family).at(index - 1));
        PlayerInfo::SetCtrlMode(control);
        PlayerInfo::SetCurSaveType(family);
        PlayerInfo::SetStageCount(index);
        PlayerInfo::SetFightData(stage->stageId, stage->Mode());
        return StageInfo(stage);
    }

    void Win(const StageInfo& result) {
        // The panel of an earlier win has to go first, or the wait below could be met by the old
        // one.
        SuccessPanel::Clear();
        RunFrames();
        SuccessPanel::Open(result, false);
        RunUntilShown("SucessedPanel");
    }

    void Win(SaveGameType family, int index, int stars, int score, float time) {
        StageInfo result = Choose(family, index);
        // Stars become three flags filled from the front: 2 gives true, true, false. The 80 is the
        // health left, which the panel prints as a percentage.
        result.SetFightModeResult({stars > 0, stars > 1, stars > 2}, score, time, 80);
        Win(result);
    }

    // The slot as the profile's file has it.
    static StageItemSaveInfo Saved(SaveGameType family, int index) {
        std::ifstream file(PlayerLocalDataMgr::filePath(), std::ios::binary);
        PlayerDataStore profile;
        EXPECT_TRUE(profile.ParseFromIstream(&file));
        for (const auto& saved : profile.stageallsaveinfo().stagesaveinfo()) {
            // Families are matched by their player type, so their order in the file doesn't
            // matter. The loop takes the first match, and a family that is absent raises an error
            // instead of giving an empty slot.
            if (saved.playertype() == PlayerTypeOf(family)) return saved.stageitemsaveinfo().at(index - 1);
        }
        throw std::runtime_error("the profile lacks that family");
    }

    static bool IsLocked(SaveGameType family, int index) { return Saved(family, index).lockinfo() == "1"; }

    std::vector<std::string> ResultLines() {
        RunSeconds(0.6);
        const std::string lines = "SucessedPanel/Normal/ResultContent/FinalTime/";
        return {Label(lines + "content0"), Label(lines + "content1"), Label(lines + "content2")};
    }
};

TEST_F(ResultsTest, ASlotKeepsTheBestOfEachFigureAndAnyWinOpensTheNextStage) {
    struct Figures {
        int stars, score;
        float time;
    };
    // Each row gives the figures of a run and what the slot must hold afterwards. The figures are
    // kept independently: after 2 stars and 900 points in 60 s, then 700 points in 40 s, the slot
    // holds 2, 900 and 40, which no single run reached. The race's score of -1 is stored as 0.
    const struct {
        const char* what;
        SaveGameType family;
        int index;
        Figures run, kept;
    } wins[] = {
        {"a first win without a star", Collect, 1, {0, 800, 50}, {0, 800, 50}},
        {"more stars and points, but slower", Collect, 1, {2, 900, 60}, {2, 900, 50}},
        {"only quicker", Collect, 1, {1, 700, 40}, {2, 900, 40}},
        {"the next stage", Collect, 2, {3, 100, 70}, {3, 100, 70}},
        {"the first again", Collect, 1, {0, 1, 99}, {2, 900, 40}},
        {"a race, which has no score", Cross, 1, {1, -1, 30}, {1, 0, 30}},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(win.what);
        Win(win.family, win.index, win.run.stars, win.run.score, win.run.time);
        const auto slot = Saved(win.family, win.index);
        EXPECT_EQ(slot.starcount(), win.kept.stars);
        EXPECT_EQ(slot.hightscore(), win.kept.score);
        EXPECT_EQ(slot.totalbesttime(), win.kept.time);
        EXPECT_FALSE(IsLocked(win.family, win.index + 1));
    }
    EXPECT_EQ(Saved(Collect, 2).starcount(), 3) << "opening an open stage must not wipe it";
    // Winning stage 2 opens stage 3 and no more, so stage 4 stays locked.
    EXPECT_TRUE(IsLocked(Collect, 4));
    // Four of the rows win the first collecting stage, and each leaves an entry, whether or not it
    // improved the slot.
    EXPECT_EQ(PassStageSaveInfo::GetPassInoData(collecting)->passinfoitem_size(), 4);
}

TEST_F(ResultsTest, FifteenStarsInFightsOpenTheEndlessStage) {
    // Four wins with 3 stars and one with 2 make 14, one short. The last stage adds the fifteenth,
    // which needs it to be a stage other than the first five, since a slot keeps its best and does
    // not add up.
    for (int index = 1; index <= 4; ++index) Win(FightNormal, index, 3, 100, 10);
    Win(FightNormal, 5, 2, 100, 10);
    EXPECT_TRUE(IsLocked(FightEndless, 1));
    Win(FightNormal, PlayerInfoStore::NormalStageCount(), 1, 100, 10);
    EXPECT_FALSE(IsLocked(FightEndless, 1));

    EXPECT_THAT(ResultLines(), ElementsAre("Health left 80%", "Result 100", "Best 100"));
    EXPECT_FALSE(IsShown("SucessedPanel/Normal/btn/next")) << "the last stage";
}

TEST_F(ResultsTest, ASimulatedEndlessFightAndADiyCourseAreShownButNotSaved) {
    StageInfo endless = Choose(FightEndless, 1, CtrlMode::SimulationByPhysic);
    endless.SetFightModeResult({1, 1, 1}, 500, 60, 10);
    Win(endless);
    EXPECT_THAT(ResultLines(), ElementsAre("Health left 10%", "Result 500", ""));

    StageInfo diy = Choose(Cross, 1);
    // The flag is set on a copy of the row, so the stage table keeps its own value and only this
    // result counts as a DIY course.
    const auto row = std::make_shared<StageDataItem>(*diy.stageDataItem);
    row->isDiy = true;
    diy.stageDataItem = Row<StageDataItem>(row);
    diy.SetDiyResult(61.5f, 2);
    Win(diy);
    EXPECT_THAT(ResultLines(), ElementsAre("Crashes 2", "Result 00:01:01.50", ""));
    for (const std::string part : {"StarMarks", "effectInfo", "btn/next"}) {
        EXPECT_FALSE(IsShown("SucessedPanel/Normal/" + part)) << part;
    }
    RunUntil([&] { return CanClick("SucessedPanel/Normal/btn/playAG"); });

    // After both wins the profile must look untouched: no stars, no entry for the race and no
    // second stage opened.
    EXPECT_EQ(PlayerInfoStore::TotalStarCount(), 0);
    EXPECT_FALSE(PassStageSaveInfo::GetPassInoData(race));
    EXPECT_TRUE(IsLocked(Cross, 2));
}

TEST_F(ResultsTest, AGroundRaceMarksTheLapsThatBeatTheOldRecordAndKeepsTheBestLap) {
    // Wins the same ground race with the given laps and tells which rows carry the best mark: the
    // three laps in the order flown, then the total.
    const auto winWithLaps = [&](float first, float second, float third) {
        StageInfo result = Choose(SimCrossGround, 1, CtrlMode::SimulationByPhysic);
        result.SetGroundCrossModeResult({1, 0, 0}, first + second + third, first, second, third, 0);
        Win(result);
        std::vector<bool> marks;
        for (const std::string row : {"Time1", "Time2", "Time3", "TotalTime"}) {
            marks.push_back(IsShown("SucessedPanel/Normal/PopUp/Panel/Content/" + row + "/BestPic"));
        }
        return marks;
    };
    // With no record yet, only the quickest lap, 20, and the total of 63 are marked. Next, both
    // laps of 19 beat 20, but 68 is a worse total. Last, no lap beats 19, while 60.5 is a better
    // total.
    EXPECT_THAT(winWithLaps(21, 20, 22), ElementsAre(false, true, false, true));
    EXPECT_THAT(winWithLaps(30, 19, 19), ElementsAre(false, true, true, false));
    EXPECT_THAT(winWithLaps(21, 19.5f, 20), ElementsAre(false, false, false, true));
    // The two records come from different runs: the best lap of 19 from the second, the lap list
    // from the third, which had the best total. The list is in ascending order, not in the order
    // flown.
    EXPECT_EQ(Saved(SimCrossGround, 1).besttime(), 19);
    EXPECT_THAT(Saved(SimCrossGround, 1).everycircletime(), ElementsAre(19.5f, 20, 21));
}

TEST_F(ResultsTest, AFlownWinDropsItsStarsMarksARecordAndLeadsToTheNextStage) {
    // Waits until the next button can be clicked before it hands back the panel, so the checks on
    // stars and marks see the panel ready for use.
    const auto flyAndWatch = [&](support::Manner manner) {
        support::Autopilot(*this, manner).FlyToEnd();
        RunUntil([&] { return CanClick("SucessedPanel/Normal/btn/next"); });
        return Find("SucessedPanel/Normal");
    };
    const std::string recordMark = "ResultContent/FinalTime/content1/ensureNew";
    Fly(collecting);
    auto panel = flyAndWatch(support::Manner::Quick());
    EXPECT_TRUE(panel->At("effectStar/Star3")->IsShown());
    EXPECT_TRUE(panel->At(recordMark)->IsShown());
    EXPECT_FALSE(Has("PauseBtn"));
    // Taken from the file after the first run; the second run must leave it standing, and the
    // panel must print it as the best beside its own result.
    const int best = Saved(Collect, 1).hightscore();

    Click("SucessedPanel/Normal/btn/playAG");
    // Flying must wait until the restarted stage is under way, because the state still belongs to
    // the finished run when the button is clicked.
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    panel = flyAndWatch(support::Manner::Careful());
    EXPECT_TRUE(panel->At("effectStar/Star2")->IsShown()) << "the third condition takes the second star";
    EXPECT_FALSE(panel->At("effectStar/Star3")->IsShown());
    EXPECT_FALSE(panel->At(recordMark)->IsShown());
    EXPECT_THAT(ResultLines(),
                ElementsAre("Gifts 10", StartsWith("Result "), "Best " + std::to_string(best)));

    Click("SucessedPanel/Normal/btn/next");
    RunUntilShown("ReadyPanel");
    EXPECT_EQ(PlayerInfo::GetStageData()->stageId, "12002");
}

}  // namespace
}  // namespace game
