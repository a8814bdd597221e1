/*
 * Drives the saved player profile through whole starts and quits of the game and compares what
 * lands on disk with what the live stores answer. A case usually puts a profile in place, starts
 * the game, changes data through the static stores and reads the file back, so the order of
 * writing, starting and quitting matters. Progress is compared as strings of lock digits, runs as
 * lists of scores. Where the file is damaged or cannot be read or written, its old bytes have to
 * survive.
 */
#include <csignal>
#include <limits>

#include <sys/resource.h>

#include "data/data_test_base.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/record.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using enum SaveGameType;

using ProfileTest = DataTest;

// One character for each slot of a family: its LockInfo.
std::string Locks(const StageSaveInfo& family) {
    // The digits are joined without a separator, so a position in the result matches a slot as
    // long as lockinfo is one character: "01111111" is eight slots with the first one open.
    std::string locks;
    for (const auto& slot : family.stageitemsaveinfo()) locks += slot.lockinfo();
    return locks;
}

// The handle is dereferenced unchecked, and a stage without runs gives a false one, so call this
// after a run has been stored.
std::vector<int> RunScores(std::string_view stageId) {
    std::vector<int> scores;
    for (const auto& run : PassStageSaveInfo::GetPassInoData(stageId)->passinfoitem())
        scores.push_back(run.score());
    return scores;
}

TEST_F(ProfileTest, TheFirstStartWritesAProfileWithEachFirstStageOpen) {
    WriteProfile("");
    StartAndLoad();

    const PlayerDataStore saved = SavedProfile();
    std::vector<std::string> families;
    for (const auto& family : saved.stageallsaveinfo().stagesaveinfo())
        families.push_back(family.playertype() + ":" + Locks(family));
    EXPECT_THAT(families, ElementsAre("1:1", "2:01111111", "3:011111111", "4:011111111", "5:0", "6:0111",
                                      "7:011", "8:011", "9:011111", "10:011111"));
    EXPECT_TRUE(saved.playersettings().isfirstin());
    EXPECT_TRUE(saved.playersettings().has_pcctrlsetting());
    EXPECT_GT(saved.playersettings().ctrlparaminfo().maxthro(), 1);
    EXPECT_EQ(PlayerInfoStore::GetSaveTime(Cross, 1), 10000);
}

TEST_F(ProfileTest, ChangesAndUnknownFieldsReachTheFileAtQuit) {
    PlayerDataStore profile;
    profile.mutable_playersettings()->set_isfirstin(true);
    // Field 99 stands for data that the schema does not know; a load followed by a save has to
    // carry it along.
    GetExtensionObject(*profile.mutable_playersettings(), true)->AddVarint(99, 7);
    StartWith(profile);

    PlayerInfoStore::RemoteSettings()->set_firebtneventid(4);
    PlayerInfoStore::AddTotalKillEenmy(5);
    PlayerInfoStore::AddTotalKillEenmy(5);
    PlayerInfoStore::SaveGameInfo(Collect, 2, 900, 41.5f, 3);
    PlayerInfoStore::SaveSimGroundInfo(SimCrossGround, 1, 0, 60, 2, {19, 20, 21}, 19);
    // The file still equals the starting profile byte for byte: the changes stay in memory until
    // Quit.
    EXPECT_EQ(BytesAt(ProfilePath()), profile.SerializeAsString());
    Quit();

    PlayerDataStore saved = SavedProfile();
    EXPECT_EQ(saved.playersettings().mobilectrlsetting().firebtneventid(), 4);
    EXPECT_EQ(GetExtensionObject(*saved.mutable_playersettings(), true)->field(0).varint(), 7u);
    const StageAllSaveInfo& progress = saved.stageallsaveinfo();
    EXPECT_EQ(progress.totalkilleenmy(), 10);
    EXPECT_EQ(progress.totalstarcount(), 5);
    // Stage 2 is slot 1, as stages count from 1 and slots from 0. Saving its result opened it,
    // turning "011111111" into "001111111".
    EXPECT_EQ(Locks(progress.stagesaveinfo(3)), "001111111");
    EXPECT_EQ(progress.stagesaveinfo(3).stageitemsaveinfo(1).hightscore(), 900);
    EXPECT_THAT(progress.stagesaveinfo(9).stageitemsaveinfo(0).everycircletime(), ElementsAre(19, 20, 21));
}

TEST_F(ProfileTest, QuittingBeforeTheLoadLeavesTheFileAlone) {
    WriteProfile("not read yet");
    Start();
    Quit();
    EXPECT_EQ(BytesAt(ProfilePath()), "not read yet");
}

TEST_F(ProfileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    StartAndLoad();
    const std::string before = BytesAt(ProfilePath());
    PlayerInfoStore::AddTotalDis(100);

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Just the soft limit is lowered. The hard limit stays as it was, since an ordinary process
    // could not raise it again afterwards.
    const rlimit halfAProfile{before.size() / 2, unlimited.rlim_max};
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that the save can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &halfAProfile);
    Quit();
    setrlimit(RLIMIT_FSIZE, &unlimited);

    ExpectError("cannot save the profile");
    EXPECT_EQ(BytesAt(ProfilePath()), before);
    EXPECT_FALSE(fs::exists(ProfilePath() + ".tmp"));
}

TEST_F(ProfileTest, ADamagedFileIsMovedAsideButNeverOverAnEarlierOne) {
    // Byte 0x0A opens a field with a length and 0x7F promises 127 bytes, far more than follow, so
    // parsing fails. The space after 7F ends the hex escape, which would otherwise swallow the c.
    WriteProfile("\x0A\x7F cut off");
    fs::copy(ProfilePath(), ProfilePath() + ".damaged");
    WriteProfile("\x0A\x7F cut off again");
    StartAndLoad();

    ExpectError("playerdata.bin.damaged.2");
    EXPECT_EQ(BytesAt(ProfilePath() + ".damaged"), "\x0A\x7F cut off");
    EXPECT_EQ(BytesAt(ProfilePath() + ".damaged.2"), "\x0A\x7F cut off again");
    EXPECT_TRUE(SavedProfile().playersettings().isfirstin());
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // The link points at itself, so opening it fails although the path exists, which keeps this
    // case apart from a missing file.
    fs::create_symlink(ProfilePath(), ProfilePath());  // unlike a missing permission, this stops root too
    StartAndLoad();
    EXPECT_EQ(PlayerInfoStore::GetCurStageInfo(Cross, 1)->lockinfo(), "0");
    Quit();

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("cannot load"), HasSubstr("cannot save"), HasSubstr("cannot save")));
    EXPECT_TRUE(fs::is_symlink(ProfilePath()));
}

TEST_F(ProfileTest, NonsenseInAProfileGivesWayToDefaults) {
    constexpr int most = std::numeric_limits<int>::max();
    PlayerDataStore profile;
    profile.mutable_playersettings()->set_language(7);
    profile.mutable_playersettings()->set_flyheight(NAN);
    profile.mutable_playersettings()->mutable_mobilectrlsetting()->set_yawdelta(INFINITY);
    StageAllSaveInfo& progress = *profile.mutable_stageallsaveinfo();
    progress.set_totaldis(most);
    StageSaveInfo& races = *progress.add_stagesaveinfo();
    races.set_playertype("3");
    races.add_stageitemsaveinfo()->set_totalbesttime(NAN);
    // Adding up two slots of the largest int would overflow, so the star total has to stop at that
    // value.
    for (int slot = 0; slot < 2; ++slot) races.add_stageitemsaveinfo()->set_starcount(most);
    StartWith(profile);

    const PlayerSettings defaults = PlayerLocalDataMgr::GetDefaultSimParaInfo();
    EXPECT_EQ(PlayerInfoStore::Language(), LanguageType::Chinese);
    EXPECT_TRUE(PlayerInfoStore::IsFistRunApp());
    EXPECT_EQ(PlayerInfoStore::FlyHeight(), defaults.flyheight());
    EXPECT_EQ(PlayerInfoStore::RemoteSettings()->yawdelta(), 0);
    EXPECT_EQ(ToString(*PlayerInfoStore::FlyCtrlParams()), ToString(defaults.ctrlparaminfo()));
    EXPECT_EQ(PlayerInfoStore::GetSaveTime(Cross, 1), 10000);
    PlayerInfoStore::AddTotalDis(1);
    EXPECT_EQ(PlayerInfoStore::TotalDis(), most);
    EXPECT_EQ(PlayerInfoStore::TotalStarCount(), most);
}

TEST_F(ProfileTest, SlotsThatTheProfileLacksAreNeverStored) {
    StartAndLoad();
    const std::string before = PlayerLocalDataMgr::playerDataStore()->SerializeAsString();
    // Stages count from 1, so 0 lies before the first and 9 past the last, while None has no
    // family.
    for (const auto& [type, index] : {std::pair{FightNormal, 0}, {FightNormal, 9}, {None, 1}}) {
        EXPECT_EQ(PlayerInfoStore::GetSaveTime(type, index), 0);
        // Even for a missing slot the result can be written to, but what is written there must not
        // reach the store.
        PlayerInfoStore::GetCurStageInfo(type, index)->set_starcount(3);
        PlayerInfoStore::SaveGameInfo(type, index, 1, 1, 3);
    }
    EXPECT_EQ(PlayerLocalDataMgr::playerDataStore()->SerializeAsString(), before);
}

TEST_F(ProfileTest, TheLiveSettingsOutliveOtherSettingsAndAReset) {
    StartAndLoad();
    // This handle is kept across the saves and the reset below, so the store has to go on using
    // the same object rather than put a new one in its place.
    const auto live = PlayerInfoStore::PlayerSettingData();
    live->set_camangle(33);
    PlayerLocalDataMgr::GetSimParaInfo()->set_camangle(1);
    PlayerLocalDataMgr::SaveSimParamInfo(PlayerSettings());
    EXPECT_EQ(SavedProfile().playersettings().camangle(), 33);

    PlayerLocalDataMgr::SetDataTest();
    EXPECT_EQ(Locks(*PlayerInfoStore::GetTypeStageInfo(SimFight)), "000");
    EXPECT_NE(SavedProfile().playersettings().camangle(), 33);
    live->set_camangle(34);
    PlayerLocalDataMgr::SaveData();
    EXPECT_EQ(SavedProfile().playersettings().camangle(), 34);
}

TEST_F(ProfileTest, AStageKeepsItsTenQuickestRuns) {
    StartAndLoad();
    EXPECT_FALSE(PassStageSaveInfo::GetPassInoData("a"));
    EXPECT_EQ(PassStageSaveInfo::GetStageBestTime("a"), 0);

    // Each run's score is its time.
    for (const int time : {5, 1, 9, 3, 7, 2, 11, 4, 8, 6, 12, 10}) {
        PassStageSaveInfo::UpdatePassInfo("a", Collect, time, 30.0f - time, time, 0);
    }
    // Ten runs fill the list, the run of 12 is too slow to enter, and the run of 10 then pushes
    // out the 11.
    EXPECT_THAT(RunScores("a"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // The lap given is 30 minus the time, so the kept runs have laps of 29 down to 20; the dropped
    // 11 and 12 would have given 19 and 18.
    EXPECT_EQ(PassStageSaveInfo::GetStageBestTime("a"), 20);

    for (const auto& [stageId, type] : {std::pair{"sky", SimCrossSky}, {"ground", SimCrossGround}}) {
        // Both runs take 60 in all and differ in the lap, 20 and then 19. The ground type puts the
        // better lap first, the sky type keeps the order of arrival.
        PassStageSaveInfo::UpdatePassInfo(stageId, type, 1, 20, 60, 0);
        PassStageSaveInfo::UpdatePassInfo(stageId, type, 2, 19, 60, 0);
    }
    EXPECT_THAT(RunScores("sky"), ElementsAre(1, 2));
    EXPECT_THAT(RunScores("ground"), ElementsAre(2, 1)) << "the better lap breaks a tie";
    EXPECT_THAT(PassStageSaveInfo::GetPassStageIds(SimCrossGround), ElementsAre("ground"));

    PassStageSaveInfo::SaveData();
    PlayerLocalDataMgr::SaveData();
    EXPECT_EQ(SavedProfile().stagepassinfo_size(), 3);
}

}  // namespace
}  // namespace game
