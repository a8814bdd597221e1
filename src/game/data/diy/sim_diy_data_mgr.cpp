/*
 * Keeps DIY stages and items in two forms: ordered lists of objects, which the edits change, and
 * text tables, which go to the profile. Init fills both forms, and a save turns objects back into
 * texts before handing both tables to PlayerLocalDataMgr. Stages and items are tied by ids on both
 * sides: a stage lists its item ids and an item names its stage, so edits to one side have to keep
 * the other in step. All of this state is static and shared by every caller.
 */
#include "game/data/diy/sim_diy_data_mgr.h"

#include <fmt/format.h>

#include "game/core/helpers/logger.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_local_data_mgr.h"

namespace game {

namespace {

// Each object finds its own texts in the table by id. The walk follows the table's order, so the
// objects keep it too.
template <class Object>
OrderedMap<Object> ObjectsOf(const DiyTextTable& table) {
    OrderedMap<Object> objects;
    for (const auto& [id, texts] : table) objects.Set(id, Object(table, id));
    return objects;
}

template <class Object>
DiyTextTable TextsOf(const OrderedMap<Object>& objects) {
    DiyTextTable table;
    for (const auto& [id, object] : objects) table.Set(id, object.GetValueList());
    return table;
}

// A missing id is logged here, so callers need only test the result.
template <class Object>
std::optional<Object> CopyOf(const OrderedMap<Object>& objects, const std::string& id) {
    if (const Object* object = objects.Find(id)) return *object;
    Logger::LogError("Do not have this itemId = " + id);
    return std::nullopt;
}

}  // namespace

void SimDIYDataMgr::Init(DiyTextTable stagedic, DiyTextTable itemdic) {
    stageDic = std::move(stagedic);
    itemDic = std::move(itemdic);
    // Built from the members, because the parameters have been moved from by now.
    allStageList = ObjectsOf<SimDIYStage>(stageDic);
    allItemList = ObjectsOf<SimDIYStageItem>(itemDic);
}

SimDIYStage SimDIYDataMgr::AddNewStage(const std::string& /*sceneId*/) {
    return SimDIYStage("");
}

// Set is true only for a new id, so adding a stage twice replaces it and counts it once. Stages
// that come in through Init are not counted.
void SimDIYDataMgr::AddStageData(const SimDIYStage& sDiyStageData) {
    if (allStageList.Set(sDiyStageData.StageId, sDiyStageData)) ++totalStageCount;
}

void SimDIYDataMgr::AddAllStageData(const std::vector<SimDIYStage>& diyStageDataList) {
    for (const SimDIYStage& stage : diyStageDataList) AddStageData(stage);
}

std::optional<SimDIYStage> SimDIYDataMgr::GetStageData(const std::string& stageId) {
    return CopyOf(allStageList, stageId);
}

std::optional<SimDIYStage> SimDIYDataMgr::GetStageByIndex(int index) {
    // The index counts from 0 in the order of adding. The signed size lets a negative index fail
    // here, before the cast would turn it into a huge one.
    if (index >= 0 && index < std::ssize(allStageList))
        return allStageList.At(static_cast<std::size_t>(index));
    Logger::LogError("GetStageByIndex Error");
    return std::nullopt;
}

std::vector<std::string> SimDIYDataMgr::GetStageIdByType(SimCrossType simType) {
    std::vector<std::string> ids;
    for (const auto& [id, stage] : allStageList) {
        if (stage.Type() == simType) ids.push_back(id);
    }
    return ids;
}

// An unknown id is ignored without a log entry.
void SimDIYDataMgr::SetStageData(const SimDIYStage& sDiyStageData) {
    if (allStageList.Contains(sDiyStageData.StageId)) allStageList.Set(sDiyStageData.StageId, sDiyStageData);
}

void SimDIYDataMgr::UpdateCustStageData(const std::string& stageId, const std::string& stageName) {
    auto stage = GetStageData(stageId);
    if (!stage) return;
    if (!stageName.empty()) stage->StageName = stageName;
    SetStageData(*stage);
    // The handle owns a copy, so later changes made through it reach the list only by way of
    // SetStageData.
    PlayerInfo::SetEditStageInfo(Handle<SimDIYStage>::Of(*stage));
}

void SimDIYDataMgr::DeleteStageData(const SimDIYStage& sDiyStageData) {
    if (!allStageList.Contains(sDiyStageData.StageId)) return;
    // The ids come from the stage passed in, not from the stored one. An id whose item names
    // another stage is passed over by DeleteItemData.
    for (const std::string& itemId : sDiyStageData.ItemIdList())
        DeleteItemData(sDiyStageData.StageId, itemId);
    allStageList.Remove(sDiyStageData.StageId);
}

void SimDIYDataMgr::AddAllItemData(const std::string& stageId,
                                   const std::vector<SimDIYStageItem>& diyItemDataList) {
    // Must come first: the removal finds the items through the id list that the last step empties.
    // With no items both sizes below are 0, so that step still runs.
    if (diyItemDataList.empty()) RemoveItemListByStageId(stageId);
    std::vector<std::string> ownIds;
    for (const SimDIYStageItem& item : diyItemDataList) {
        if (allItemList.Contains(item.ItemId)) {
            SetItemData(item);
        } else {
            AddItemData(item);
        }
        if (item.StageId == stageId) {
            ownIds.push_back(item.ItemId);
        } else {
            Logger::LogError(fmt::format("stageId is not the same. diff stageId = {} the other is {}",
                                         item.StageId, stageId));
        }
    }
    // One item of another stage leaves the id list as it was: of three items with one foreign,
    // ownIds holds 2, not 3. The items themselves are stored by then.
    if (ownIds.size() == diyItemDataList.size()) ChangeStageItemList(stageId, ownIds);
}

std::optional<SimDIYStageItem> SimDIYDataMgr::GetItemData(const std::string& itemId) {
    return CopyOf(allItemList, itemId);
}

std::vector<SimDIYStageItem> SimDIYDataMgr::GetAllItemData(const std::string& stageId) {
    const auto stage = GetStageData(stageId);
    if (!stage) return {};
    std::vector<SimDIYStageItem> items;
    for (const std::string& itemId : stage->ItemIdList()) {
        // An id without an item is logged and left out, so the result can be shorter than the
        // stage's id list.
        if (auto item = GetItemData(itemId)) items.push_back(std::move(*item));
    }
    return items;
}

// Unlike AddStageData, this keeps the item already stored when the id is taken.
void SimDIYDataMgr::AddItemData(const SimDIYStageItem& sDiyItemData) {
    if (allItemList.Contains(sDiyItemData.ItemId)) {
        return Logger::LogError("Already have  this itemId = " + sDiyItemData.ItemId);
    }
    allItemList.Set(sDiyItemData.ItemId, sDiyItemData);
}

void SimDIYDataMgr::SetItemData(const SimDIYStageItem& sDiyItemData) {
    if (allItemList.Contains(sDiyItemData.ItemId)) allItemList.Set(sDiyItemData.ItemId, sDiyItemData);
}

void SimDIYDataMgr::DeleteItemData(const std::string& stageId, const std::string& itemId) {
    const SimDIYStageItem* item = allItemList.Find(itemId);
    if (item && item->StageId == stageId) allItemList.Remove(itemId);
}

// Goes by the id alone, without comparing stages; an unknown id does nothing.
void SimDIYDataMgr::DeleteItemData(const SimDIYStageItem& sDiyItemData) {
    allItemList.Remove(sDiyItemData.ItemId);
}

// Replaces the whole list of items. The id lists in the stages stay as they are.
void SimDIYDataMgr::SetItemDic(Items saveItemDic) {
    if (!saveItemDic.empty()) allItemList = std::move(saveItemDic);
}

// Items go out as they were last loaded or saved, so item edits still unsaved do not reach the
// profile here.
void SimDIYDataMgr::SaveStageData() {
    stageDic = TextsOf(allStageList);
    PlayerLocalDataMgr::SaveSimData(stageDic, itemDic);
}

void SimDIYDataMgr::SaveItemData() {
    itemDic = TextsOf(allItemList);
    PlayerLocalDataMgr::SaveSimData(stageDic, itemDic);
}

void SimDIYDataMgr::SaveAllData() {
    // The item table is refreshed first, so the single write in SaveStageData carries both sides.
    itemDic = TextsOf(allItemList);
    SaveStageData();
}

void SimDIYDataMgr::ChangeStageItemList(const std::string& stageId,
                                        const std::vector<std::string>& itemIdList) {
    if (!allStageList.Contains(stageId)) return Logger::LogError("Do not have this stage = " + stageId);
    // Works on a copy, since the list gives only const access; SetStageData puts it back.
    SimDIYStage stage = *allStageList.Find(stageId);
    stage.SetItemIdList(itemIdList);
    SetStageData(stage);
}

void SimDIYDataMgr::RemoveItemListByStageId(const std::string& stageId) {
    // GetAllItemData returns copies, so removing from the list does not disturb this loop.
    for (const SimDIYStageItem& item : GetAllItemData(stageId)) DeleteItemData(item);
}

}  // namespace game
