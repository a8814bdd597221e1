/*
 * Fills a stage with the gifts that its mission row lists and ends the stage when the last one
 * goes. Init and ReInit build the list, and CreateEmittedGifts adds to it during play. Each gift
 * is given this manager, and OnGiftDisappear takes gifts off the list, counts the collected ones
 * and starts the clock.
 */
#include "game/stage/props/gift_mgr.h"

#include <utility>

#include "engine/assets/template.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/gift_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/stages/mission_data.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_object.h"

namespace game {

using engine::Node;
using engine::Ref;

void GiftMgr::Init(const Row<StageDataItem>& stageData) {
    giftMissionData = MissionDataMgr::GetDataItemById(stageData->giftInfo);
    if (giftMissionData) DoCreateGifts();
}

void GiftMgr::ReInit() {
    if (!giftMissionData) return;
    ClearGiftList();
    DoCreateGifts();
}

void GiftMgr::DoCreateGifts() {
    const auto ids = StringHelper::GetInfoList(giftMissionData->gameSettings);
    for (size_t position = 0; position < ids.size(); ++position) {
        AppendGift(ids[position], static_cast<int>(position));
    }
    gotGiftCount = 0;
    timeCountStarted = false;
}

// A released gift's number adds the gifts in play when it joins them, the ones released before it included.
void GiftMgr::CreateEmittedGifts(const std::string& ids) {
    const auto emitted = StringHelper::GetInfoList(ids);
    for (size_t position = 0; position < emitted.size(); ++position) {
        // With three gifts in play, the first released one gets 0 + 3 = 3. The list then holds
        // four, so the second gets 1 + 4 = 5. The number only goes into the node's name, so gaps
        // do no harm.
        AppendGift(emitted[position], static_cast<int>(position + giftList.size()));
    }
}

void GiftMgr::AppendGift(const std::string& giftId, int idx) {
    // A gift that cannot be made is left out, and the rest still join.
    if (Ref<GiftObject> gift = CreateNewGiftObj(giftId, idx)) giftList.push_back(std::move(gift));
}

Ref<GiftObject> GiftMgr::CreateNewGiftObj(const std::string& giftId, int idx) {
    const Row<GiftDataItem> row = GiftDataMgr::GetDataItemById(giftId);
    const Row<RoleDataItem> role = row ? RoleDataMgr::GetDataItemById(row->roleId) : nullptr;
    const auto mould = role ? AssetManager::GetAssetSync<engine::Template>(role->modelPath) : nullptr;
    if (!mould) {
        Logger::LogError("can not get prefab for gift id =  " + giftId);
        return {};
    }

    const Ref<Node> node =
        SceneHelper::InstantiateToParent(mould, GetNode(), fmt::format("{}_{}", giftId, idx));
    // Rows hold world positions, so the height of the gifts' root moves nothing.
    GameHelper::SetGoTransByStr(node, row->startTrans);
    // The local numbers are set again as the world position. Under a root raised by 5, a row
    // height of 2 would stand at 7; this brings it to 2.
    node->SetPosition(node->LocalPosition());
    node->SetTag(TagConsts::npcTag);
    SceneHelper::ChangeLayer(node, LayerConsts::npcLayer);

    Ref<GiftObject> gift = node->Add<GiftObject>();
    gift->Init(row, *this);
    return gift;
}

void GiftMgr::ClearGiftList() {
    // The list is emptied before the gifts are destroyed, so one that reports its end meanwhile is
    // not found in OnGiftDisappear and cannot end the stage.
    for (const Ref<GiftObject>& gift : std::exchange(giftList, {})) {
        if (gift) gift->GetNode().DestroyNow();
    }
}

Ref<Node> GiftMgr::GetNextGiftTr() const {
    if (giftList.empty()) return {};
    return giftList.front()->GetNode();
}

float GiftMgr::GetFirstItemHeight() const {
    const Ref<Node> first = GetNextGiftTr();
    return first ? first->Position().y : 0;
}

void GiftMgr::OnGiftDisappear(const Ref<GiftObject>& gift, bool isLimitedMother) {
    // Erasing doubles as the check: a gift that reports twice counts once.
    if (!gift || std::erase(giftList, gift) == 0) return;
    // The exchange answers the old value, so only the first gift to go starts the clock, collected
    // or not.
    if (!std::exchange(timeCountStarted, true)) FightUIMgr::StartCountDown();
    if (gift->IsCollected()) ++gotGiftCount;
    // The count has already gone up, because OnFightEnd leads straight to the evaluation that
    // reads it. With isLimitedMother set, an empty list does not end the stage.
    if (giftList.empty() && !isLimitedMother) FightManager::OnFightEnd();
}

}  // namespace game
