/*
 * Follows custom stages and their items from the profile file into SimDIYDataMgr and back. The
 * tests either start on a prepared profile or add data to a fresh one, then compare what memory
 * holds with what the file holds. The two may differ, because edits stay in memory until a save.
 */
#include "data/data_test_base.h"
#include "game/data/diy/sim_diy_data_mgr.h"
#include "game/data/play/player_info.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using DiyTest = DataTest;

DiySimStage& AddStage(PlayerDataStore& profile, const std::string& id, const std::string& type,
                      const std::string& time) {
    DiySimStage& stage = *profile.add_stageinfo();
    stage.set_stageid(id);
    stage.set_name("A");
    stage.set_sceneid("scene002");
    stage.set_type(type);
    stage.set_besttime(time);
    return stage;
}

void AddItem(DiySimStage& stage, const std::string& id, const std::string& position) {
    // ToRecord supplies the defaults of a new item, such as the "0,0,0" expected below, and only
    // the position is then replaced.
    DiySimStageItem& item = *stage.add_itemlist() = SimDIYStageItem(id, stage.stageid()).ToRecord();
    item.set_position(position);
}

std::vector<std::string> SavedItemIds(const DiySimStage& stage) {
    std::vector<std::string> ids;
    for (const auto& item : stage.itemlist()) ids.push_back(item.itemid());
    return ids;
}

TEST_F(DiyTest, RecordsAreNormalisedInMemoryButTravelThroughTheProfileUnchanged) {
    PlayerDataStore profile;
    AddStage(profile, "good", "8", "1");
    // Repeats the id of the first record. The later one wins, with "+9" read as 9 and "0057" as
    // 57.
    DiySimStage& later = AddStage(profile, "good", "+9", "0057");
    AddItem(later, "i1", "1.50,2,3");
    AddItem(later, "i2", "");
    // Three values here can't be read as numbers: "nine", "soon" and "up". Type and time fall back
    // to 8 and 100.
    AddItem(AddStage(profile, "bad", "nine", "soon"), "i3", "1,up,3");
    StartWith(profile);

    EXPECT_THAT(TakeErrors(), SizeIs(3));
    EXPECT_THAT(SimDIYDataMgr::GetStageDic(), SizeIs(2));
    EXPECT_THAT(SimDIYDataMgr::GetStageData("good")->GetValueList(),
                ElementsAre("A", "scene002", "9", "57", "i1,i2"));
    EXPECT_THAT(SimDIYDataMgr::GetStageData("bad")->GetValueList(),
                ElementsAre("A", "scene002", "8", "100", "i3"));
    EXPECT_THAT(SimDIYDataMgr::GetItemData("i1")->GetValueList(),
                ElementsAre("cp10001", "good", "1.5,2,3", "0,0,0"));
    EXPECT_THAT(SimDIYDataMgr::GetStageIdByType(SimCrossType::Ground), ElementsAre("good"));

    PlayerLocalDataMgr::SaveData();
    // The bad record keeps its original bytes, "nine" included, so a save without edits doesn't
    // write the fallbacks over it.
    EXPECT_EQ(SavedProfile().stageinfo(2).SerializeAsString(), profile.stageinfo(2).SerializeAsString());
}

TEST_F(DiyTest, EditsReachTheFileWithASave) {
    StartAndLoad();
    SimDIYDataMgr::AddAllStageData({SimDIYStage("a"), SimDIYStage("b"), SimDIYStage("a")});
    EXPECT_EQ(SimDIYDataMgr::TotalStageCount(), 2);
    SimDIYDataMgr::AddAllItemData("a", {{"i1", "a"}, {"i2", "a"}});
    // Adding the same items again creates no duplicates, but the stage takes over the new order.
    SimDIYDataMgr::AddAllItemData("a", {{"i2", "a"}, {"i1", "a"}});
    SimDIYDataMgr::AddAllItemData("a", {SimDIYStageItem("i3", "b")});
    ExpectError("stageId is not the same. diff stageId = b the other is a");
    SimDIYDataMgr::UpdateCustStageData("a", "Canyon");
    EXPECT_THAT(PlayerInfo::GetEditStageInfo()->ItemIdList(), ElementsAre("i2", "i1"));
    EXPECT_THAT(SavedProfile().stageinfo(), IsEmpty());

    SimDIYDataMgr::SaveAllData();
    EXPECT_EQ(SavedProfile().stageinfo(0).name(), "Canyon");
    // The file has the items in the order they were first added, not in that of the stage's list.
    EXPECT_THAT(SavedItemIds(SavedProfile().stageinfo(0)), ElementsAre("i1", "i2"));

    SimDIYStage doomed = *SimDIYDataMgr::GetStageByIndex(0);
    // Deleting the stage removes only items that are both on its list and its own. i1 goes, i2
    // stays because it isn't listed, and i3 stays because it belongs to "b".
    doomed.SetItemIdList({"i1", "i3"});
    SimDIYDataMgr::DeleteStageData(doomed);
    EXPECT_EQ(SimDIYDataMgr::GetItemDic().size(), 2u);
    EXPECT_FALSE(SimDIYDataMgr::GetItemDic().Contains("i1"));
    EXPECT_EQ(SimDIYDataMgr::GetItemData("i3")->StageId, "b");
    // One stage is left, so index 1 is past the end and gives an empty result and an error.
    EXPECT_FALSE(SimDIYDataMgr::GetStageByIndex(1));
    ExpectError("GetStageByIndex Error");
}

}  // namespace
}  // namespace game
