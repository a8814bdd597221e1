#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/data/diy/diy_texts.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

// A checkpoint placed in a DIY stage. Its text form is: checkpoint id, stage id, position, rotation.
class SimDIYStageItem {
public:
    std::string ItemId = "10001";
    std::string CpId = "cp10001";
    std::string StageId = "10001";

    explicit SimDIYStageItem(std::string itemId) : ItemId(std::move(itemId)) {}
    SimDIYStageItem(std::string itemId, std::string stageId)
        : ItemId(std::move(itemId)), StageId(std::move(stageId)) {}
    // The item under `key`, or one of defaults when the table lacks it.
    SimDIYStageItem(const DiyTextTable& tempDic, const std::string& key);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::vec3 Rotation() const;
    void SetRotation(glm::vec3 degrees);

    // An empty list changes nothing.
    void SetList(const DiyTexts& objlist) { AssignDiyTexts(objlist, {&CpId, &StageId, &mPos, &mRot}); }
    DiyTexts GetValueList() const { return {CpId, StageId, mPos, mRot}; }
    DiyTextTable GetDic() const { return DiyTableOf(ItemId, GetValueList()); }

    DiySimStageItem ToRecord() const;

private:
    std::string mPos = "0,0,0";
    std::string mRot = "0,0,0";
};

}  // namespace game
