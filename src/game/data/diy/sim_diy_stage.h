#pragma once

#include <string>
#include <vector>

#include "game/data/diy/diy_texts.h"
#include "game/data/play/play_mode.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

// A racing stage laid out by the player. Its text form is: name, scene id, type, best time, item ids.
class SimDIYStage {
public:
    std::string StageId = "10001";
    std::string StageName = "自定义1";
    std::string SceneId = "scene001";

    explicit SimDIYStage(std::string stageId) : StageId(std::move(stageId)) {}
    // The stage under `key`, or one of defaults when the table lacks it.
    SimDIYStage(const DiyTextTable& tempDic, const std::string& key);

    // The getters throw when the text they were given is no whole number.
    SimCrossType Type() const;
    void SetType(SimCrossType type);
    int BestTime() const;
    void SetBestTime(int time);

    std::vector<std::string> ItemIdList() const;
    void SetItemIdList(const std::vector<std::string>& ids);

    // The records that the stage was loaded with. Setting them also sets the item ids.
    const std::vector<DiySimStageItem>& itemDataList() const { return mitemDataList; }
    void SetItemDataList(std::vector<DiySimStageItem> items);

    // An empty list changes nothing.
    void SetList(const DiyTexts& objlist);
    DiyTexts GetValueList() const { return {StageName, SceneId, mType, mBestTime, mItemIdList}; }
    DiyTextTable GetDic() const { return DiyTableOf(StageId, GetValueList()); }

    // The profile's record of the stage, still without its items.
    DiySimStage ToRecord() const;

private:
    std::string mType = "8";
    std::string mBestTime = "100";
    std::string mItemIdList;
    std::vector<DiySimStageItem> mitemDataList;
};

}  // namespace game
