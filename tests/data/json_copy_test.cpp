/*
 * Covers the JSON copy of a profile, which GameDataSave builds in three sections and
 * ReadDataFromServer takes back. The first test restores a reset profile from its copy. The second
 * switches on comparing, so that the copy is merged with local progress slot by slot.
 */
#include <nlohmann/json.hpp>

#include "data/data_test_base.h"
#include "game/data/diy/sim_diy_data_mgr.h"
#include "game/data/profile/game_data_save.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum SaveGameType;

using JsonCopyTest = DataTest;

Json CopyOfProfile() {
    Json copy;
    copy["StageAllSaveInfo"] = GameDataSave::GetStageAllSaveInfoJson();
    copy["PlayerSettings"] = GameDataSave::GetPlayerSettingInfoJson();
    copy["DiySimStages"] = GameDataSave::GetDiySimStageJson();
    return copy;
}

TEST_F(JsonCopyTest, ACopyRestoresTheProgressItWasMadeFrom) {
    StartAndLoad();
    // Comes out as 0.13 below, since the copy rounds to two decimals.
    PlayerInfoStore::AddTotalTime(0.125f);
    PlayerInfoStore::SaveSimGroundInfo(FightEndless, 1, 70, 25.5f, 2, {12.5f, 13}, 12.5f);
    SimDIYDataMgr::AddStageData(SimDIYStage("a"));
    SimDIYDataMgr::AddAllItemData("a", {SimDIYStageItem("i1", "a")});
    SimDIYDataMgr::SaveAllData();

    const Json copy = CopyOfProfile();
    EXPECT_EQ(copy["StageAllSaveInfo"]["TotalTime"], 0.13f);
    // Comparing the dumped text also pins the order of the keys and which values are strings. Only
    // two lap times were saved, so the third is filled with 0.0.
    EXPECT_EQ(
        copy["StageAllSaveInfo"]["StageSaveInfo"][0].dump(),
        R"({"StageId":"14001","HightScore":70,"BestTime":12.5,"LockInfo":"0","StarCount":2,)"
        R"("TotalBestTime":25.5,"EveryCircleTime0":12.5,"EveryCircleTime1":13.0,"EveryCircleTime2":0.0,)"
        R"("PlayerType":"1"})");

    // After the reset, progress found later can only come from the copy.
    PlayerLocalDataMgr::SetDataReset();
    Json incomplete = copy;
    incomplete.erase("DiySimStages");
    // A copy that lacks a section is not applied, not even in part: the two stars it holds don't
    // arrive.
    GameDataSave::ReadDataFromServer(incomplete);
    EXPECT_EQ(PlayerInfoStore::TotalStarCount(), 0);

    GameDataSave::ReadDataFromServer(copy);
    EXPECT_EQ(CopyOfProfile(), copy);
    EXPECT_EQ(SavedProfile().stageallsaveinfo().stagesaveinfo_size(), 10);
}

TEST_F(JsonCopyTest, AMergeKeepsTheBetterOfEachSlotAndTheFamiliesThatOnlyExistLocally) {
    StartAndLoad();
    constexpr int local = 1;  // scores tell the two sides apart
    PlayerInfoStore::AddTotalDis(500);
    PlayerInfoStore::SaveGameInfo(SimCrossFree, 1, local, 0, 2);
    PlayerInfoStore::SaveGameInfo(SimCrossFree, 2, local, 0, 2);
    PlayerInfoStore::SaveGameInfo(SimCrossFree, 3, local, 0, 0);
    PlayerInfoStore::SaveGameInfo(SimFight, 1, local, 0, 3);
    PlayerInfoStore::SaveGameInfo(Cross, 1, local, 0, 3);

    GameDataSave::SetIsCompare(true);
    // The four entries of type 6 fill the slots of SimCrossFree in order. Slot 1 stays local with
    // 2 stars against 1. Slot 2 is a tie at 2, which the copy wins. Slot 3 stays local because the
    // copy's entry has LockInfo "1", despite its 3 stars. Slot 4 has no local run, so the copy's
    // is taken.
    GameDataSave::ReadDataFromServer(
        Json::parse(R"({"PlayerSettings": {}, "DiySimStages": 7, "StageAllSaveInfo": {
        "TotalDis": 100, "TotalKillEenmy": 9, "StageSaveInfo": [
            {"PlayerType": "6", "HightScore": 2, "LockInfo": "0", "StarCount": 1},
            {"PlayerType": "7", "HightScore": 2, "LockInfo": "0", "StarCount": 0},
            {"PlayerType": "6", "HightScore": 2, "LockInfo": "0", "StarCount": 2},
            {"PlayerType": "6", "HightScore": 2, "LockInfo": "1", "StarCount": 3},
            {"PlayerType": "6", "HightScore": 2, "LockInfo": "0", "StarCount": 0}]}})"));

    const auto scores = [](SaveGameType type) {
        std::vector<int> found;
        const auto family = PlayerInfoStore::GetTypeStageInfo(type);
        for (const auto& slot : family->stageitemsaveinfo()) found.push_back(slot.hightscore());
        return found;
    };
    EXPECT_THAT(scores(SimCrossFree), ElementsAre(local, 2, local, 2));
    EXPECT_THAT(scores(SimFight), ElementsAre(2)) << "lists of different lengths are not merged";
    // The copy has no entry for Cross, so the local run survives.
    EXPECT_EQ(scores(Cross).at(0), local);
    // Totals keep the larger side: 500 against 100 here, and 9 against no local kills below.
    EXPECT_EQ(PlayerInfoStore::TotalDis(), 500);
    EXPECT_EQ(PlayerInfoStore::TotalKillEenmy(), 9);
}

}  // namespace
}  // namespace game
