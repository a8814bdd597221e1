/*
 * Drives the stage selection screen through clicks, drags and layout switches, and checks it on
 * two sides: the texts, stars and tiles on show, and the static state in PlayerInfo that tells
 * which stage would be flown. SetUp brings the game to the main menu, from where a test opens an
 * entrance and reads that state through Chosen. Results are saved through PlayerInfoStore before
 * the screen opens or while it is away, and it has to show them when it appears.
 */
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/raw_image.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using namespace support;
using testing::Contains;

// Fixed paths to one eye each, for checks that compare the two. Screen and Card leave the choice
// of the copy to InCopy.
const std::string leftEye = "SelectedItemPanel/Goggle/Left/";
const std::string rightEye = "SelectedItemPanel/Goggle/Right/";
const std::string starGoals = "StageInfo/Content/Content/content2/Text";

class LevelSelect : public GameTest {
protected:
    void SetUp() override { StartToMenu(*this); }

    static std::string Screen(const std::string& path) { return InCopy("SelectedItemPanel", path); }
    static std::string Card(const std::string& path) { return Screen("StageInfo/Content/" + path); }

    // What would be flown, and where it would be saved.
    using Choice = std::tuple<std::string, SaveGameType, int>;
    // Compares stage, save family and number as one value, so a wrong one among the three fails
    // the test. Family and number together name the slot: the endless stage is tile 9 of the list,
    // yet slot 1 of FightEndless.
    static Choice Chosen() {
        return {PlayerInfo::GetStageData()->stageId, PlayerInfo::GetCurSaveType(),
                PlayerInfo::GetStageCount()};
    }

    int LitStars(const std::string& owner) const {
        return static_cast<int>(std::ranges::count_if(Find(owner)->At("Stars")->Children(),
                                                      [](const auto& star) { return star->IsShown(); }));
    }

    // The test data goes into the profile before the entrance opens. Tests that choose late tiles,
    // such as Collect 7, come through here, since a fresh profile already refuses Collect 3.
    void OpenUnlocked(EntranceType entrance) {
        PlayerLocalDataMgr::SetDataTest();
        OpenEntrance(*this, entrance);
    }

    // Ends the flight through FightManager and not through a button, then waits until the
    // selection screen is back and has had a second to settle.
    void LeaveFlight() {
        RunSeconds(0.5);
        FightManager::Quit();
        RunUntilShown("SelectedItemPanel");
        RunSeconds(1);
    }

    // Offset of the Collect list in one copy: 0 at the top, growing as the list moves down. The
    // copy's path must end in a slash.
    float Scrolled(const std::string& copy) const {
        return Find(copy + "StageContent/Content/Collect/Content")->Get<engine::Rect>()->AnchoredPosition().y;
    }
};

TEST_F(LevelSelect, EachEntranceListsItsStagesAndOpensTheFirst) {
    const struct {
        EntranceType entrance;
        int tiles;
        // Stars won, out of three for each tile: 9 tiles give 27. Fight has 9 tiles but counts to
        // 24, because its ninth is the endless stage, saved in a family of its own.
        const char* header;
        Choice first;
    } cases[] = {
        {EntranceType::Cross, 9, "0/27", {"11001", SaveGameType::Cross, 1}},
        {EntranceType::SimCross, 6, "0/18", {"22001", SaveGameType::SimCrossGround, 1}},
        {EntranceType::Collect, 9, "0/27", {"12001", SaveGameType::Collect, 1}},
        {EntranceType::SimCollect, 3, "0/9", {"23001", SaveGameType::SimCollect, 1}},
        {EntranceType::Fight, 9, "0/24", {"13001", SaveGameType::FightNormal, 1}},
        {EntranceType::SimFight, 3, "0/9", {"24001", SaveGameType::SimFight, 1}},
    };
    for (const bool goggles : {false, true}) {
        SwitchLayout(*this, goggles);
        for (const auto& expected : cases) {
            SCOPED_TRACE(std::get<0>(expected.first));
            OpenEntrance(*this, expected.entrance);
            EXPECT_FALSE(IsShown("InitMain"));
            EXPECT_EQ(Find(TilePath(1))->Parent()->ChildCount(), expected.tiles);
            EXPECT_EQ(Label(Screen("StarCount")), expected.header);
            // Three tiles fit without scrolling, so the hint belongs to the lists of 6 and 9.
            EXPECT_EQ(IsShown(Screen("ScrollTips")), expected.tiles > 3);
            EXPECT_EQ(Chosen(), expected.first);
            // The two must differ: a simulated list turns real control off, and the other lists
            // turn it on.
            EXPECT_NE(PlayerInfo::IsRealCtrlMode(), IsSimulatedList(expected.entrance));
            EXPECT_TRUE(CanClick(Card("play")));

            Click(Screen("ReturnBtn"));
            // Going back must take the screen down and not just hide it, so the next case builds a
            // new one.
            EXPECT_TRUE(IsShown("InitMain") && !SelectLevelMgr::IsInit());
        }
    }
}

TEST_F(LevelSelect, TwoRequestsBuildOneScreen) {
    // Free flight has no list of stages, so asking for its screen yields nothing.
    EXPECT_FALSE(SelectLevelMgr::GetInstance(EntranceType::Free));
    // No frame runs between the two requests. Had they built two screens, one would still be shown
    // after the single click on ReturnBtn.
    SelectLevelMgr::GetInstance(EntranceType::Fight);
    SelectLevelMgr::GetInstance(EntranceType::Fight);
    RunSeconds(1);
    Click(Screen("ReturnBtn"));
    EXPECT_FALSE(IsShown("SelectedItemPanel"));
}

TEST_F(LevelSelect, ALockedTileSaysHowToOpenItAndIsNotChosen) {
    // The first tile has no stage before it that could be cleared, so with this mark it gives the
    // general tip and not the name of a stage.
    PlayerInfoStore::GetCurStageInfo(SaveGameType::Collect, 1)->set_lockinfo(PlayerInfoStore::lockedMark);
    // A stage that the profile does not know yet is locked.
    PlayerInfoStore::SaveGameInfo(SaveGameType::Cross, 9, 0, 50, 1);
    // RemoveLast must not be called on an empty repeated field; the save before it makes sure that
    // Cross has an entry to drop.
    PlayerInfoStore::GetTypeStageInfo(SaveGameType::Cross)->mutable_stageitemsaveinfo()->RemoveLast();

    const std::tuple<EntranceType, int, const char*> cases[] = {
        {EntranceType::Cross, 9, "Clear stage 08 to unlock"},
        {EntranceType::Collect, 1, "Coming soon!"},
        {EntranceType::Collect, 3, "Clear stage 02 to unlock"},
        {EntranceType::Fight, 9, "Earn 15 stars in fights to unlock"},
    };
    for (const auto& [entrance, tile, tip] : cases) {
        OpenEntrance(*this, entrance);
        // Opening has already chosen a stage, and a refused tile must leave exactly that choice in
        // place.
        const Choice before = Chosen();
        ChooseTile(*this, tile);
        EXPECT_THAT(Labels("TinyTip"), Contains(tip));
        EXPECT_EQ(Chosen(), before);
        Click(Screen("ReturnBtn"));
    }
}

TEST_F(LevelSelect, TheCardShowsTheSavedRecordAndFollowsTheLanguage) {
    // After the slot come score, seconds and stars. The 83.5 seconds are shown below as
    // 00:01:23.50, one minute and 23.5 seconds.
    PlayerInfoStore::SaveGameInfo(SaveGameType::Collect, 2, 1800, 83.5f, 2);
    OpenEntrance(*this, EntranceType::Collect);
    EXPECT_EQ(Label(Screen("StarCount")), "2/27");
    EXPECT_EQ(LitStars(TilePath(2)), 2);
    EXPECT_TRUE(Labels(Card("Normal/Result")).empty()) << "the first stage was never won";

    ChooseTile(*this, 2);
    EXPECT_EQ(Label(Card("Normal/Result/HightScore/score")), "1800");
    EXPECT_EQ(Label(Card("Normal/Result/BestTime/score")), "00:01:23.50");
    EXPECT_EQ(LitStars(Card("Normal")), 2);
    EXPECT_THAT(Label(Screen(starGoals)), testing::ContainsRegex("Score.*\n.*Finish.*\n.*Collect"));

    PlayerInfoStore::SetLanguage(LanguageType::Chinese);
    // The screen is already open, so its texts are rewritten by this call; the checks after it
    // read the same nodes as before.
    SelectLevelMgr::RefreshText();
    EXPECT_THAT(Label(Screen(starGoals)), testing::HasSubstr("得分超过"));
    EXPECT_EQ(Label(Card("Normal/Result/HightScore")), "最高得分");
}

TEST_F(LevelSelect, OnlyAClickBesideTheCardClosesIt) {
    OpenEntrance(*this, EntranceType::Fight);
    Click(Card("titlePic"));
    EXPECT_TRUE(IsShown(Screen("StageInfo")));
    ClickAt({1128, 300});
    EXPECT_FALSE(IsShown(Screen("StageInfo")));

    // Opened again while its closing effect still runs.
    ChooseTile(*this, 1);
    // The second outlasts the closing effect. If the end of that effect hid the reopened card,
    // play could no longer be clicked here.
    RunSeconds(1);
    EXPECT_TRUE(CanClick(Card("play")));
}

TEST_F(LevelSelect, TheEyesMirrorEachOtherAndALayoutSwitchCarriesTheChoiceOver) {
    OpenUnlocked(EntranceType::Collect);
    ChooseTile(*this, 7);
    // The goal text stands for the stage on the card, so copies can be compared without spelling
    // out what they say.
    const std::string seventh = Label(Screen(starGoals));
    const float scrolled = Scrolled("SelectedItemPanel/Normal/");
    SwitchLayout(*this, true);
    for (const std::string& eye : {leftEye, rightEye}) {
        EXPECT_EQ(Label(eye + starGoals), seventh);
        EXPECT_NEAR(Scrolled(eye), scrolled, 1);
    }

    // Items count from 0 and tiles from 1, so Item5 is tile 6. The click goes to the right eye,
    // and the left card must follow.
    Click(rightEye + "StageContent/Content/Collect/Content/Item5");
    EXPECT_TRUE(IsShown(TilePath(6) + "/Checkmark"));
    EXPECT_EQ(Label(leftEye + starGoals), Label(rightEye + starGoals));
    // The drag takes the list further down and the scroll takes it back to offset 0; each is made
    // in one eye and read in the other. The hint shows while more lies below, so it is gone after
    // the drag and back at the top. The pauses let the list come to rest before it is read.
    Drag(rightEye + "StageContent", {0, 150});
    RunSeconds(2);
    EXPECT_GT(Scrolled(leftEye), scrolled);
    EXPECT_FALSE(IsShown(leftEye + "ScrollTips"));
    Scroll(leftEye + "StageContent", 20);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(rightEye), 0, 1);
    EXPECT_TRUE(IsShown(rightEye + "ScrollTips"));

    // Going back to the first stage must also replace what the other layout's card shows.
    SwitchLayout(*this, false);
    ChooseTile(*this, 1);
    const std::string first = Label(Screen(starGoals));
    SwitchLayout(*this, true);
    EXPECT_EQ(Label(leftEye + starGoals), first);
    EXPECT_EQ(Chosen(), Choice("12001", SaveGameType::Collect, 1));
}

// The arrow under a list that goes on below takes it down a page at each click, in both eyes alike.
TEST_F(LevelSelect, TheArrowUnderTheListScrollsItDown) {
    OpenUnlocked(EntranceType::Collect);
    SwitchLayout(*this, true);
    float before = Scrolled(leftEye);
    int clicks = 0;
    // The limit of 10 ends the loop if the hint never goes away; the check after it then fails, as
    // it wants fewer than 5 clicks.
    for (; IsShown(rightEye + "ScrollTips") && clicks < 10; ++clicks) {
        Click(rightEye + "ScrollTips");
        RunSeconds(0.5);
        EXPECT_GT(Scrolled(leftEye), before + 100) << "click " << clicks;
        EXPECT_NEAR(Scrolled(rightEye), Scrolled(leftEye), 1);
        // Taken anew after each click, so each page, the last one included, has to add more than
        // 100.
        before = Scrolled(leftEye);
    }
    EXPECT_THAT(clicks, testing::AllOf(testing::Gt(0), testing::Lt(5)));
    EXPECT_FALSE(IsShown(leftEye + "ScrollTips")) << "at the bottom";
}

TEST_F(LevelSelect, AfterTheNextStageTheCardAndTheSlotHaveMovedOn) {
    OpenUnlocked(EntranceType::Collect);
    ChooseTile(*this, 3);
    PressPlay(*this);
    EXPECT_FALSE(IsShown("SelectedItemPanel") || IsShown("InitMain"));
    EXPECT_EQ(Chosen(), Choice("12003", SaveGameType::Collect, 3));

    // This moves the number on from 3 to 4 and leaves the stage at 12003. The two agree again once
    // SetStageInfo has named 12004.
    SelectLevelMgr::SetNextStage();
    // Switching during the flight means that the screen comes back in a layout it did not have
    // when it was left, and must still mark tile 4.
    SwitchLayout(*this, true);
    EXPECT_EQ(Chosen(), Choice("12003", SaveGameType::Collect, 4)) << "the caller names the stage itself";
    PlayerInfoStore::SaveGameInfo(SaveGameType::Collect, 4, 900, 40, 1);
    SelectLevelMgr::SetStageInfo(SaveGameType::Collect, "12004");

    LeaveFlight();
    EXPECT_TRUE(IsShown(TilePath(4) + "/Checkmark"));
    EXPECT_EQ(LitStars(TilePath(4)), 1);
    EXPECT_EQ(Label(Card("Normal/Result/HightScore/score")), "900");
    // Playing from the returned screen shows that its own choice has moved on, and not just the
    // marks and texts on it.
    PressPlay(*this);
    EXPECT_EQ(Chosen(), Choice("12004", SaveGameType::Collect, 4));
}

TEST_F(LevelSelect, TheEndlessTileHasItsOwnSlotAndStillWorksAfterAFlight) {
    const Choice endless{"14001", SaveGameType::FightEndless, 1};
    OpenUnlocked(EntranceType::Fight);
    ChooseTile(*this, 9);
    EXPECT_EQ(Chosen(), endless);
    // Once chosen, the tile takes no further click; choosing tile 8 below frees it again.
    EXPECT_FALSE(CanClick(TilePath(9)));

    // Closed and Open take the place of the way into a flight and back. The result is saved
    // between them, so Open has to read the records again.
    SelectLevelMgr::Closed();
    PlayerInfoStore::SaveGameInfo(SaveGameType::FightEndless, 1, 5000, 300, 2);
    SelectLevelMgr::Open();
    // The endless tile keeps its stars under UnLock, while the Collect tiles checked above have
    // them directly below the tile.
    EXPECT_EQ(LitStars(TilePath(9) + "/UnLock"), 2);
    ChooseTile(*this, 8);
    EXPECT_EQ(Chosen(), Choice("13008", SaveGameType::FightNormal, 8));
    ChooseTile(*this, 9);
    SwitchLayout(*this, true);
    EXPECT_EQ(Chosen(), endless);
    EXPECT_EQ(Label(rightEye + "StageInfo/Content/Normal/Result/HightScore/score"), "5000");
}

TEST_F(LevelSelect, TheSimulatedRacesHaveThreeTabs) {
    PlayerInfoStore::SaveGameInfo(SaveGameType::SimCrossSky, 2, 0, 40, 3);
    // The lap time on the card comes from these pass records and not from the slot saved above.
    // After the family come score, best lap and total time, so the card shows the 31.25 and not
    // the 100.
    PassStageSaveInfo::UpdatePassInfo("22001", SaveGameType::SimCrossGround, 0, 31.25f, 100, 1);
    OpenEntrance(*this, EntranceType::SimCross);
    EXPECT_EQ(Label(Card("Normal/SingleTime/score")), "00:00:31.25");

    ChooseTab(*this, "Free");
    EXPECT_TRUE(IsShown(Card("FreeInfo/Map")));
    // Free stages earn no stars and keep no record, so a map takes the place of both.
    EXPECT_FALSE(IsShown(Card("Normal")) || IsShown(Screen("StarCount")) || IsShown(Screen("ScrollTips")));
    ChooseTile(*this, 3);
    EXPECT_EQ(Chosen(), Choice("25003", SaveGameType::SimCrossFree, 3));

    SwitchLayout(*this, true);
    EXPECT_EQ(Chosen(), Choice("25003", SaveGameType::SimCrossFree, 3));
    ChooseTab(*this, "Sky");
    // Changing the tab starts at its first stage and does not carry over tile 3, where the Free
    // tab stood.
    EXPECT_EQ(Chosen(), Choice("21001", SaveGameType::SimCrossSky, 1));
    EXPECT_EQ(Label(rightEye + "StarCount"), "3/18");
    EXPECT_TRUE(IsShown(rightEye + "TitleList/Sky/Checkmark") && IsShown(rightEye + "ScrollTips"));
    EXPECT_FALSE(IsShown(Card("Normal/SingleTime")));
}

TEST_F(LevelSelect, ASimulatedRaceShowsTheEyePicturesAndReturnsToItsTab) {
    SwitchLayout(*this, true);
    OpenEntrance(*this, EntranceType::SimCross);
    ChooseTab(*this, "Sky");
    PressPlay(*this);
    // In the goggles a simulated flight has a picture for each eye, and both have to be switched
    // on.
    for (const char* eye : {"/UIRoot/LeftContent", "/UIRoot/RightContent"}) {
        EXPECT_TRUE(Find(eye)->Get<engine::RawImage>()->IsEnabled()) << eye;
    }

    PlayerInfoStore::SaveGameInfo(SaveGameType::SimCrossSky, 1, 0, 40, 2);
    LeaveFlight();
    EXPECT_EQ(LitStars(TilePath(1)), 2);
    // The ground tab counts to 18 as well, so it is the 2 stars, saved for Sky alone, that show
    // which tab the screen came back to.
    EXPECT_EQ(Label(Screen("StarCount")), "2/18");
}

TEST_F(LevelSelect, SharingAFreeFlightTakesAScreenshot) {
    // Drawing is switched on before the screen opens, because the share button saves what is
    // drawn.
    EnableDrawing();
    OpenEntrance(*this, EntranceType::SimCross);
    ChooseTab(*this, "Free");
    ClickWhenReady(Card("ShareBtn"));
    // The effect marks the moment after the picture was taken, so the file is looked for only
    // then.
    RunUntilShown(Screen("StageInfo/EffectGo"));
    EXPECT_GT(std::filesystem::file_size(DataFolder() / "screenshot_.png"), 0u);
}

}  // namespace
}  // namespace game
