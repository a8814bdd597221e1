/*
 * Finds and keeps the row of game-wide constants, and answers the shared questions by comparing
 * play modes, stage ids and row columns with it or with the fixed numbers below. The row tests
 * check for an empty row before reading it, so a missing gift, stage or enemy row gives false.
 */
#include "game/data/config/fight_consts.h"

#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/gift_data.h"
#include "game/data/actors/npc_data.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/description_data.h"
#include "game/stage/combat/npc.h"

namespace game {

namespace {

constexpr int flyThroughCheckPoint = 1;
constexpr int timeLimitedGift = 1;
constexpr std::string_view takeOffLessonGoal = "50002";
constexpr std::string_view movingLessonGoal = "50003";

}  // namespace

const Row<DataConstsItem>& FightConsts::dataConstItem() {
    static Row<DataConstsItem> row;
    // Only a successful lookup is kept. Until then each call searches again and logs another miss;
    // afterwards the same row is used for the rest of the run, even if DataConsts is built again.
    if (!row) row = DataConstsMgr::GetDataItemById(constDataId);
    return row;
}

bool FightConsts::IsTeachingMode(PlayMode playMode) {
    // Relies on the order of the enum: whatever is declared between these two modes counts as
    // teaching, so a new mode must not be placed among them by accident.
    return playMode >= PlayMode::TakeOnOffTeachingMode && playMode <= PlayMode::ConnectDeviceTeachingMode;
}

bool FightConsts::IsCrossingMode(PlayMode playMode) {
    return playMode == PlayMode::CrossingMode;
}

bool FightConsts::IsFightMode(PlayMode playMode) {
    return playMode == PlayMode::FightEndless || playMode == PlayMode::FightNormal;
}

bool FightConsts::IsTypeHaveMinimap(PlayMode playMode) {
    return IsFightMode(playMode) || playMode == PlayMode::CollectionMode;
}

bool FightConsts::CanShowReadyPanel(PlayMode curPlayMode, const Row<StageDataItem>& curStageData) {
    // Of the crossing stages only sky races show the panel, and an empty stage row counts as no.
    if (IsCrossingMode(curPlayMode)) return curStageData && curStageData->RaceKind() == StageGroundSky::Sky;
    return IsFightMode(curPlayMode) || curPlayMode == PlayMode::CollectionMode;
}

bool FightConsts::IsSimGroundCross(const Row<StageDataItem>& stageData) {
    return stageData && IsCrossingMode(stageData->Mode()) && !PlayerInfo::IsRealCtrlMode() &&
           stageData->RaceKind() == StageGroundSky::Ground;
}

bool FightConsts::IsCheckPointCrossType(int cpType) {
    return cpType == flyThroughCheckPoint;
}

bool FightConsts::IsLimitedGift(const Row<GiftDataItem>& giftData) {
    return giftData && giftData->isTimeLimited == timeLimitedGift;
}

bool FightConsts::CanNpcAttack(const Npc* npc) {
    // The constant is read last, so a null enemy or one without a row gives false even while the
    // constants are missing.
    return npc && npc->npcData && npc->npcData->canAttack == NpcCanAttack();
}

bool FightConsts::isEndlessStage(std::string_view stageId) {
    return stageId == challengeStageId();
}

bool FightConsts::isFirstStage(std::string_view stageId) {
    return stageId == fightFirstStageId();
}

bool FightConsts::IsDibaiStage(std::string_view stageId) {
    return stageId == dibaiStageId();
}

std::string FightConsts::GetTeachingDes(PlayMode playMode) {
    if (!IsTeachingMode(playMode)) {
        Logger::LogError("Cur fight type is not Teaching type!");
        return {};
    }
    // Every teaching mode but taking off and landing gets the moving lesson's text, connecting the
    // device included.
    const auto goal = playMode == PlayMode::TakeOnOffTeachingMode ? takeOffLessonGoal : movingLessonGoal;
    return StringHelper::LineFeedStr(DescriptionDataMgr::GetDescritionById(goal));
}

}  // namespace game
