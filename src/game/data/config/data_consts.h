#pragma once

#include "game/data/config/table.h"

namespace game {

// The settings that hold for the whole game. Read them through FightConsts.
struct DataConstsItem {
    static constexpr std::string_view tableName = "DataConsts";

    std::string constId;
    int bulletTypeNormal = 0;
    std::string invalidEffectRoleId;
    int bulletTypeChasing = 0;
    int npcCanNotAttack = 0;
    int npcCanAttack = 0;  // the canAttack value of enemies that attack
    int giftCanNotEmit = 0;
    int giftCanEmit = 0;
    std::string defaultRealPlayerId;
    std::string defaultSimuPlayerId;
    int defaultStageTime = 0;
    int stageResetCount = 0;    // position resets allowed in one real flight
    float resetTargetDis = 0;   // how far before the next target a reset puts the craft
    std::string realCpArrowId;  // role of the course arrow
    std::string simCpArrowId;
    float defaultEditPropHeight = 0;
    float heightChangeRange = 0;
    std::string validStartPropId;
    std::string validEndPropId;
    std::string challengeStageId;  // the endless fight
    std::string fightFirstStageId;
    std::string crossFirstStageId;
    std::string collectFirstStageId;
    std::string teachingTakeOnOffId;
    std::string teachingMoveRotateId;
    std::string simSkyDiyStageId;
    std::string simGroundDiyStageId;
    std::string realFreeFlyStageId;
    int totalStageCount = 0;
    float defaultFlyHeight = 0;
    float maxFlyHeight = 0;
    float miniFlyHeight = 0;  // fly-height factor of a new profile
    float minFlyRange = 0;    // bounds of the fly-height factor
    float maxFlyRange = 0;
    std::string simulationAdventureStageId;
    std::string simulationAwardStageId;
    std::string simulationNormalStageId;  // the simulated fight with a close-up minimap
    float realModePlayerScale = 0;
    float simuModePlayerScale = 0;
    std::string simParamCtrlId;  // SimuCtrlArgs rows: defaults and bounds
    std::string simMinParamSettingId;
    std::string simMaxParamSettingId;
    std::string simCrossSkyTypeId;  // TypeData rows: the list of each save family
    std::string simCrossGroundTypeId;
    std::string simCrossFreeTypeId;
    std::string simCollectTypeId;
    std::string simFightTypeId;
    std::string FightTypeId;
    std::string EndlessTypeId;
    std::string CrossTypeId;
    std::string CollectionTypeId;
    std::string CrossFreeTypeId;
    int maxGroundCrossCircle = 0;        // laps of a ground race
    std::string dibaiStageId;            // the demo stage
    float dibaiStageCameraInterval = 0;  // seconds between its camera changes
    std::string SimLampHei;
    std::string SimLampBai;
    std::string RealLampHei;
    std::string RealLampBai;
    std::string LampGroudHei;
    std::string LampGroundBai;
};

using DataConsts = Table<DataConstsItem>;

class DataConstsMgr : public TableMgr<DataConstsItem> {};

}  // namespace game
