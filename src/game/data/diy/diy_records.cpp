/*
 * Converts between the profile's nested stage records and two flat text tables, one for stages and
 * one for items, with the SimDIYStage and SimDIYStageItem objects in between. Reading puts the
 * items of all stages into one table under their own ids. Writing places them back under each
 * stage that lists them, so an item that no stage lists is not saved.
 */
#include "game/data/diy/diy_records.h"

#include "engine/scene/log.h"
#include "game/core/helpers/numbers.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/diy/sim_diy_stage.h"
#include "game/data/diy/sim_diy_stage_item.h"

namespace game {

namespace {

DiyTexts TextsOf(const DiySimStage& record) {
    SimDIYStage stage(record.stageid());
    stage.SceneId = record.sceneid();
    stage.StageName = record.name();
    stage.SetItemDataList({record.itemlist().begin(), record.itemlist().end()});
    engine::Guard([&] { stage.SetType(static_cast<SimCrossType>(ParseInt(record.type()))); });
    engine::Guard([&] { stage.SetBestTime(ParseInt(record.besttime())); });
    return stage.GetValueList();
}

DiyTexts TextsOf(const DiySimStageItem& record) {
    SimDIYStageItem item(record.itemid(), record.stageid());
    item.CpId = record.cpid();
    engine::Guard([&] { item.SetPosition(StringHelper::GetVector3FromStr(record.position())); });
    engine::Guard([&] { item.SetRotation(StringHelper::GetVector3FromStr(record.rotation())); });
    return item.GetValueList();
}

}  // namespace

DiyTables ReadDiyRecords(const PlayerDataStore& profile) {
    DiyTables tables;
    for (const DiySimStage& stage : profile.stageinfo()) {
        tables.stages.Set(stage.stageid(), TextsOf(stage));
        for (const DiySimStageItem& item : stage.itemlist()) tables.items.Set(item.itemid(), TextsOf(item));
    }
    return tables;
}

void WriteDiyRecords(const DiyTextTable& stages, const DiyTextTable& items, PlayerDataStore& profile) {
    // The records below are appended, so without this the old stages would remain beside the new
    // ones.
    profile.clear_stageinfo();
    for (const auto& [stageId, stageTexts] : stages) {
        const SimDIYStage stage(stages, stageId);
        // The stage's own fields go in before any item, because the assignment replaces the whole
        // record, its item list included.
        DiySimStage& record = *profile.add_stageinfo() = stage.ToRecord();
        const std::vector<std::string> listedIds = stage.ItemIdList();
        // Walks the item table rather than the stage's list, so items are saved in table order.
        // With items A, B in the table and a stage listing B, C, A, the record gets A, then B; C
        // has no row and adds nothing.
        for (const auto& [itemId, itemTexts] : items) {
            for (const std::string& listed : listedIds) {
                if (listed == itemId) *record.add_itemlist() = SimDIYStageItem(items, itemId).ToRecord();
            }
        }
    }
}

}  // namespace game
