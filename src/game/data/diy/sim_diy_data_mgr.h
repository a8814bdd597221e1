#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/diy/sim_diy_stage.h"
#include "game/data/diy/sim_diy_stage_item.h"

namespace game {

// Holds the player's DIY stages and their placed items while they are edited. Lookups give copies: a change
// counts once it is set, and reaches the profile with one of the three saves.
class SimDIYDataMgr {
public:
    using Stages = OrderedMap<SimDIYStage>;
    using Items = OrderedMap<SimDIYStageItem>;

    static void Init(DiyTextTable stagedic, DiyTextTable itemdic);

    // A stage of defaults with no id, not yet added.
    static SimDIYStage AddNewStage(const std::string& sceneId);
    static void AddStageData(const SimDIYStage& sDiyStageData);
    static void AddAllStageData(const std::vector<SimDIYStage>& diyStageDataList);
    static std::optional<SimDIYStage> GetStageData(const std::string& stageId);
    static std::optional<SimDIYStage> GetStageByIndex(int index);
    static std::vector<std::string> GetStageIdByType(SimCrossType simType);
    // Replaces a stage that is already there.
    static void SetStageData(const SimDIYStage& sDiyStageData);
    // Renames a stage, unless the name is empty, and makes it the one under edit.
    static void UpdateCustStageData(const std::string& stageId, const std::string& stageName);
    // Takes along those of its items that belong to it.
    static void DeleteStageData(const SimDIYStage& sDiyStageData);
    static const Stages& GetStageDic() { return allStageList; }
    static int TotalStageCount() { return totalStageCount; }

    // Stores the items and makes them the stage's whole list; without any, the stage's items are removed.
    static void AddAllItemData(const std::string& stageId,
                               const std::vector<SimDIYStageItem>& diyItemDataList);
    static std::optional<SimDIYStageItem> GetItemData(const std::string& itemId);
    static std::vector<SimDIYStageItem> GetAllItemData(const std::string& stageId);
    // Replaces an item that is already there.
    static void SetItemData(const SimDIYStageItem& sDiyItemData);
    static void DeleteItemData(const std::string& stageId, const std::string& itemId);
    static void DeleteItemData(const SimDIYStageItem& sDiyItemData);
    static const Items& GetItemDic() { return allItemList; }
    // An empty table changes nothing.
    static void SetItemDic(Items saveItemDic);

    // Write the profile with the stages, the items, or both as they now are.
    static void SaveStageData();
    static void SaveItemData();
    static void SaveAllData();

private:
    static void AddItemData(const SimDIYStageItem& sDiyItemData);
    static void ChangeStageItemList(const std::string& stageId, const std::vector<std::string>& itemIdList);
    static void RemoveItemListByStageId(const std::string& stageId);

    // What was last loaded or saved.
    static inline DiyTextTable stageDic;
    static inline DiyTextTable itemDic;

    static inline Stages allStageList;
    static inline Items allItemList;
    static inline int totalStageCount = 0;  // stages added in this run; deleting does not lower it
};

}  // namespace game
