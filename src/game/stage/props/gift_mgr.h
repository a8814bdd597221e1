#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class GiftObject;
struct MissionDataItem;
struct StageDataItem;

// The gifts of a collecting stage. It creates them from the stage's mission row, counts those that are
// collected, starts the stage clock when the first one goes and ends the stage when the last one does.
class GiftMgr : public engine::Component {
public:
    void Init(const Row<StageDataItem>& stageData);
    // Replaces whatever is left by a fresh set.
    void ReInit();

    // The gifts still in play, oldest first.
    const std::vector<engine::Ref<GiftObject>>& Gifts() const { return giftList; }
    engine::Ref<engine::Node> GetNextGiftTr() const;
    float GetFirstItemHeight() const;
    int GetGotGiftCount() const { return gotGiftCount; }

    // Adds the gifts that a collected one releases; `ids` are separated by commas.
    void CreateEmittedGifts(const std::string& ids);
    // A gift was collected or has expired. One that has just released others never ends the stage.
    void OnGiftDisappear(const engine::Ref<GiftObject>& gift, bool isLimitedMother);

private:
    void DoCreateGifts();
    void AppendGift(const std::string& giftId, int idx);
    engine::Ref<GiftObject> CreateNewGiftObj(const std::string& giftId, int idx);
    void ClearGiftList();

    Row<MissionDataItem> giftMissionData;
    std::vector<engine::Ref<GiftObject>> giftList;
    int gotGiftCount = 0;
    bool timeCountStarted = false;
};

}  // namespace game
