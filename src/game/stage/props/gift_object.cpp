/*
 * Runs one gift from its setup to its removal. Init stores the row and the manager, after which
 * OnFrame turns the gift, adds up its age and moves it. A contact leads to Collect, which scores
 * and may have the manager create more gifts, while an overrun time limit leads to Expire. Both
 * ways disable the component before they report to the manager through OnGiftDisappear.
 */
#include "game/stage/props/gift_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/numbers.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/actors/gift_data.h"
#include "game/data/actors/role_data.h"
#include "game/data/config/fight_consts.h"
#include "game/data/texts/language_data.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/view/camera_switch.h"
#include "game/hud/minimap/qm_mini_map_item.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/effect_player.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/props/gift_time_item.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float spinSpeed = 120;     // degrees a second
constexpr float circleSpeed = 0.3f;  // radians a second
constexpr float turnDistance = 1;    // this close to the end of its line, a gift turns back
constexpr float lingerSeconds = 2;   // unseen, while its icon dies away on the minimap

void ShowTip(LanguageId text) {
    UIManager::ShowTip(LanguageDataMgr::GetLanguageTxt(text));
}

}  // namespace

void GiftObject::Init(Row<GiftDataItem> data, engine::Ref<GiftMgr> manager) {
    giftData = std::move(data);
    giftMgr = std::move(manager);
    // OnFrame tests this reference and not the row, so a gift without it neither counts down nor
    // expires.
    if (FightConsts::IsLimitedGift(giftData)) timeLimitEffect = GetNode().Add<GiftTimeItem>();
    InitMovement();
}

// The node must already be in place when Init runs, because its position at this moment becomes
// one end of a line move.
void GiftObject::InitMovement() {
    moveType = static_cast<GiftMoveType>(giftData->moveType);
    lineMoveStartPos = GetNode().Position();
    if (moveType == GiftMoveType::LineMove) {
        nextPos = lineMoveEndPos = StringHelper::GetVector3FromStr(giftData->moveArgs);
    } else if (moveType == GiftMoveType::CrossMove) {
        const auto numbers = StringHelper::GetInfoList(giftData->moveArgs);
        crossCenter = StringHelper::GetVector3FromStrArr(numbers);
        // The radius is the fourth entry, so the moveArgs of a circle need at least four.
        crossRadius = static_cast<float>(ParseNumber(numbers.at(3)));
    }
}

void GiftObject::OnFrame() {
    const float seconds = engine::Clock::DeltaTime();
    GetNode().Rotate({0, spinSpeed * seconds, 0});
    passTime += seconds;
    if (timeLimitEffect) {
        // The cast drops the fraction: with a limit of 10 and 3.2 seconds passed, 6.8 shows as 6,
        // and the last second shows 0.
        timeLimitEffect->UpdateTime(static_cast<int>(giftData->timeLimit - passTime));
        // Returning here keeps Move from running on a node that Expire has just destroyed.
        if (passTime > giftData->timeLimit) return Expire();
    }
    Move(seconds);
}

// Each frame covers a share of the remaining way equal to the frame time: 10 units off, a frame of
// 0.02 seconds moves the gift by 0.2. It slows down as it nears its target and would not quite
// arrive, which is why a line turns at turnDistance.
void GiftObject::Move(float seconds) {
    const Vec3 position = GetNode().Position();
    if (moveType == GiftMoveType::LineMove) {
        if (glm::distance(position, nextPos) < turnDistance) {
            nextPos = lineFlag ? lineMoveStartPos : lineMoveEndPos;
            lineFlag = !lineFlag;
        }
    } else if (moveType == GiftMoveType::CrossMove) {
        // The target runs ahead on the circle and the gift trails it. At 0.3 radians a second, one
        // round takes about 21 seconds.
        nextPos = crossCenter + crossRadius * Vec3(std::cos(curCrossAngle), std::sin(curCrossAngle), 0);
        curCrossAngle += circleSpeed * seconds;
    } else {
        return;
    }
    GetNode().SetPosition(engine::Lerp(position, nextPos, seconds));
}

void GiftObject::OnTriggerStart(engine::Collider& other) {
    if (IsEnabled() && other.GetNode().Tag() != GetNode().Tag()) Collect();
}

void GiftObject::Collect() {
    // Expire leaves this false, so IsCollected tells the two ways of going apart.
    isCollected = true;
    Vanish();
    GameHelper::PlayCrossOkAudio();

    const auto craft = FightManager::GetMainRole();
    craft->OnGetScore(giftData->score, craft->GetNode().Position());
    const std::string& effectId = RoleDataMgr::GetDataItemById(giftData->roleId)->dieEffectId;
    // The effect gets the craft's camera node, since Vanish has just hidden the gift's own
    // children.
    if (!effectId.empty()) EffectPlayer::CreateNew(effectId, craft->FirstCamera()->GetNode());

    const bool releasesGifts = !giftData->emitedIds.empty();
    if (releasesGifts) {
        giftMgr->CreateEmittedGifts(giftData->emitedIds);
        ShowTip(LanguageId::GAME_TIME_PROP_APPEAR);
    }
    // This comes last because it may end the stage, and a score that arrives after the end is lost.
    giftMgr->OnGiftDisappear(*this, releasesGifts);
}

// What lingers can neither be collected again nor expire.
void GiftObject::Vanish() {
    SetEnabled(false);
    SceneHelper::CallAllGobjChildHide(GetNode());
    GetNode().DestroyAfter(lingerSeconds);
    if (const auto mapItem = GetNode().Get<qm_MiniMapItem>()) mapItem->DestroyItem(false);
}

// Unlike Collect, this neither scores nor releases gifts, even if emitedIds lists some. The false
// it passes on leaves the manager free to end the stage.
void GiftObject::Expire() {
    SetEnabled(false);
    GetNode().Destroy();
    giftMgr->OnGiftDisappear(*this, false);
    ShowTip(LanguageId::GAME_TIME_PROP_DISAPPEAR);
}

}  // namespace game
