/*
 * Holds a stage's type, best time and item ids as text and converts them only when they are asked
 * for or set. Loading therefore never fails on a bad number; the getter does.
 */
#include "game/data/diy/sim_diy_stage.h"

#include "game/core/helpers/numbers.h"
#include "game/core/helpers/string_helper.h"

namespace game {

// The id is the table's key and not one of the texts. When the key is missing, StageId keeps its
// default rather than taking the key.
SimDIYStage::SimDIYStage(const DiyTextTable& tempDic, const std::string& key) {
    if (const DiyTexts* texts = tempDic.Find(key)) {
        StageId = key;
        SetList(*texts);
    }
}

SimCrossType SimDIYStage::Type() const {
    // The text "8" gives Sky. The cast does not check that the number belongs to a named kind.
    return static_cast<SimCrossType>(ParseInt(mType));
}

void SimDIYStage::SetType(SimCrossType type) {
    mType = std::to_string(static_cast<int>(type));
}

int SimDIYStage::BestTime() const {
    return mBestTime.empty() ? 0 : ParseInt(mBestTime);
}

void SimDIYStage::SetBestTime(int time) {
    mBestTime = std::to_string(time);
}

std::vector<std::string> SimDIYStage::ItemIdList() const {
    return StringHelper::GetInfoArrayList(mItemIdList);
}

void SimDIYStage::SetItemIdList(const std::vector<std::string>& ids) {
    mItemIdList = StringHelper::GetInfoString(ids);
}

void SimDIYStage::SetItemDataList(std::vector<DiySimStageItem> items) {
    mitemDataList = std::move(items);
    std::vector<std::string> ids;
    ids.reserve(mitemDataList.size());
    // Reads the member, because the parameter was emptied by the move.
    for (const DiySimStageItem& item : mitemDataList) ids.push_back(item.itemid());
    SetItemIdList(ids);
}

// The order must match GetValueList. Three texts set name, scene and type, and leave the best time
// and item ids alone.
void SimDIYStage::SetList(const DiyTexts& objlist) {
    AssignDiyTexts(objlist, {&StageName, &SceneId, &mType, &mBestTime, &mItemIdList});
}

DiySimStage SimDIYStage::ToRecord() const {
    DiySimStage record;
    record.set_stageid(StageId);
    record.set_name(StageName);
    record.set_sceneid(SceneId);
    record.set_type(mType);
    record.set_besttime(mBestTime);
    return record;
}

}  // namespace game
