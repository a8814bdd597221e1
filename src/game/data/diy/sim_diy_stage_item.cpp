/*
 * Keeps an item's position and rotation as text, converting to and from vectors at each call, so
 * table and record receive the stored text unchanged.
 */
#include "game/data/diy/sim_diy_stage_item.h"

#include "game/core/helpers/string_helper.h"
#include "game/data/profile/profile.pb.h"

namespace game {

// The key becomes the id, as the texts do not contain it. A missing key leaves every default, the
// id included.
SimDIYStageItem::SimDIYStageItem(const DiyTextTable& tempDic, const std::string& key) {
    if (const DiyTexts* texts = tempDic.Find(key)) {
        ItemId = key;
        SetList(*texts);
    }
}

glm::vec3 SimDIYStageItem::Position() const {
    return StringHelper::GetVector3FromStr(mPos);
}

void SimDIYStageItem::SetPosition(glm::vec3 position) {
    mPos = StringHelper::GetStringFromVec3(position);
}

glm::vec3 SimDIYStageItem::Rotation() const {
    return StringHelper::GetVector3FromStr(mRot);
}

void SimDIYStageItem::SetRotation(glm::vec3 degrees) {
    mRot = StringHelper::GetStringFromVec3(degrees);
}

// The texts are copied without being parsed.
DiySimStageItem SimDIYStageItem::ToRecord() const {
    DiySimStageItem record;
    record.set_itemid(ItemId);
    record.set_cpid(CpId);
    record.set_stageid(StageId);
    record.set_position(mPos);
    record.set_rotation(mRot);
    return record;
}

}  // namespace game
