/*
 * Reads the game-wide settings out of a single DataConsts row and answers questions about modes,
 * stages, gifts and enemies. Every value getter goes through dataConstItem, which looks the row up
 * on first use and then keeps it, so DataConsts has to be loaded before a getter is called.
 * Questions that take only a play mode compare enum values and need no table, whereas those that
 * take a stage id read the constants. All members are static, so no object is needed.
 */
#pragma once

#include "game/data/config/data_consts.h"
#include "game/data/play/play_mode.h"

namespace game {

// Declarations are enough here, since the types appear only behind pointers and references. A
// source file that looks inside them includes their own headers.
class Npc;
struct GiftDataItem;
struct StageDataItem;

// Typed access to the one row of game-wide constants, and the questions about play modes and rows that
// several modules ask. While the row is missing every getter throws.
class FightConsts {
public:
    // The key that the row must carry in the first column of DataConsts. If the two differ, every
    // lookup misses.
    static constexpr std::string_view constDataId = "const001";

    // Gives a reference to an empty row while the lookup fails. Code that may run before the
    // tables are loaded can test it first, whereas the getters below dereference it at once.
    static const Row<DataConstsItem>& dataConstItem();

    static bool IsTeachingMode(PlayMode playMode);
    static bool IsCrossingMode(PlayMode playMode);
    static bool IsFightMode(PlayMode playMode);
    // True for both fight modes and for collecting, but not for crossing or teaching.
    static bool IsTypeHaveMinimap(PlayMode playMode);
    // The stage row matters only in crossing mode. For fights, collecting and the other modes it
    // is not looked at and may be empty.
    static bool CanShowReadyPanel(PlayMode curPlayMode, const Row<StageDataItem>& curStageData);
    // Depends on the control mode held by PlayerInfo as well as on the row, so the answer for one
    // stage changes when the player switches between real and simulated flight.
    static bool IsSimGroundCross(const Row<StageDataItem>& stageData);
    static bool IsCheckPointCrossType(int cpType);
    static bool IsLimitedGift(const Row<GiftDataItem>& giftData);
    static bool CanNpcAttack(const Npc* npc);
    // This and the next two compare the whole id exactly. Blanks around it count here, unlike in
    // GetDataItemById, which trims them.
    static bool isEndlessStage(std::string_view stageId);
    // Holds only for the first fight stage; the first crossing and collecting stages have
    // constants of their own.
    static bool isFirstStage(std::string_view stageId);
    static bool IsDibaiStage(std::string_view stageId);

    // The goal of a teaching flight, broken into lines.
    static std::string GetTeachingDes(PlayMode playMode);

    // Fields are filled from the cells by position, not by name: bulletTypeNormal is the second
    // field of DataConstsItem and so takes column 2. Renaming a field leaves the data alone, but
    // moving one changes what its getter and those of the fields in between return.
    static int BulletTypeNormal() { return dataConstItem()->bulletTypeNormal; }
    // Text getters return a reference into the kept row, not a copy.
    static const std::string& invalidEffectRoleId() { return dataConstItem()->invalidEffectRoleId; }
    static int BulletTypeChasing() { return dataConstItem()->bulletTypeChasing; }
    static int NpcCanNotAttack() { return dataConstItem()->npcCanNotAttack; }
    // CanNpcAttack compares an enemy's canAttack column with this number, so the two tables have
    // to agree on it.
    static int NpcCanAttack() { return dataConstItem()->npcCanAttack; }
    static int giftCanNotEmit() { return dataConstItem()->giftCanNotEmit; }
    static int giftCanEmit() { return dataConstItem()->giftCanEmit; }
    static const std::string& defaultRealPlayerId() { return dataConstItem()->defaultRealPlayerId; }
    static const std::string& defaultSimuPlayerId() { return dataConstItem()->defaultSimuPlayerId; }
    static int defaultStageTime() { return dataConstItem()->defaultStageTime; }
    static int stageResetCount() { return dataConstItem()->stageResetCount; }
    static float resetTargetDis() { return dataConstItem()->resetTargetDis; }
    static const std::string& realCpArrowId() { return dataConstItem()->realCpArrowId; }
    static const std::string& simCpArrowId() { return dataConstItem()->simCpArrowId; }
    static float defaultEditPropHeight() { return dataConstItem()->defaultEditPropHeight; }
    static float heightChangeRange() { return dataConstItem()->heightChangeRange; }
    static const std::string& validStartPropId() { return dataConstItem()->validStartPropId; }
    static const std::string& validEndPropId() { return dataConstItem()->validEndPropId; }
    static const std::string& challengeStageId() { return dataConstItem()->challengeStageId; }
    static const std::string& fightFirstStageId() { return dataConstItem()->fightFirstStageId; }
    static const std::string& crossFirstStageId() { return dataConstItem()->crossFirstStageId; }
    static const std::string& collectFirstStageId() { return dataConstItem()->collectFirstStageId; }
    static const std::string& teachingTakeOnOffId() { return dataConstItem()->teachingTakeOnOffId; }
    static const std::string& teachingMoveRotateId() { return dataConstItem()->teachingMoveRotateId; }
    static const std::string& simSkyDiyStageId() { return dataConstItem()->simSkyDiyStageId; }
    static const std::string& simGroundDiyStageId() { return dataConstItem()->simGroundDiyStageId; }
    static const std::string& realFreeFlyStageId() { return dataConstItem()->realFreeFlyStageId; }
    static int totalStageCount() { return dataConstItem()->totalStageCount; }
    static float defaultFlyHeight() { return dataConstItem()->defaultFlyHeight; }
    static float maxFlyHeight() { return dataConstItem()->maxFlyHeight; }
    // Not a lower limit in spite of its name: it is the factor a profile starts with, while
    // minFlyRange and maxFlyRange bound it.
    static float miniFlyHeight() { return dataConstItem()->miniFlyHeight; }
    static float minFlyRange() { return dataConstItem()->minFlyRange; }
    static float maxFlyRange() { return dataConstItem()->maxFlyRange; }
    static const std::string& simulationAdventureStageId() {
        return dataConstItem()->simulationAdventureStageId;
    }
    static const std::string& simulationAwardStageId() { return dataConstItem()->simulationAwardStageId; }
    static const std::string& simulationNormalStageId() { return dataConstItem()->simulationNormalStageId; }
    static float realModePlayerScale() { return dataConstItem()->realModePlayerScale; }
    static float simuModePlayerScale() { return dataConstItem()->simuModePlayerScale; }
    // This id and the next two are keys into SimuCtrlArgs, so the settings themselves take a
    // second lookup there.
    static const std::string& simParamCtrlId() { return dataConstItem()->simParamCtrlId; }
    static const std::string& simMinParamSettingId() { return dataConstItem()->simMinParamSettingId; }
    static const std::string& simMaxParamSettingId() { return dataConstItem()->simMaxParamSettingId; }
    static const std::string& simCrossSkyTypeId() { return dataConstItem()->simCrossSkyTypeId; }
    static const std::string& simCrossGroundTypeId() { return dataConstItem()->simCrossGroundTypeId; }
    static const std::string& simCrossFreeTypeId() { return dataConstItem()->simCrossFreeTypeId; }
    static const std::string& simCollectTypeId() { return dataConstItem()->simCollectTypeId; }
    static const std::string& simFightTypeId() { return dataConstItem()->simFightTypeId; }
    // Separate from simFightTypeId above: the ids with the sim prefix and those without are
    // different columns and can name different lists.
    static const std::string& FightTypeId() { return dataConstItem()->FightTypeId; }
    static const std::string& EndlessTypeId() { return dataConstItem()->EndlessTypeId; }
    static const std::string& CrossTypeId() { return dataConstItem()->CrossTypeId; }
    static const std::string& CollectionTypeId() { return dataConstItem()->CollectionTypeId; }
    static const std::string& CrossFreeTypeId() { return dataConstItem()->CrossFreeTypeId; }
    static int maxGroundCrossCircle() { return dataConstItem()->maxGroundCrossCircle; }
    static const std::string& dibaiStageId() { return dataConstItem()->dibaiStageId; }
    static float dibaiStageCameraInterval() { return dataConstItem()->dibaiStageCameraInterval; }
    static const std::string& SimLampHei() { return dataConstItem()->SimLampHei; }
    static const std::string& SimLampBai() { return dataConstItem()->SimLampBai; }
    static const std::string& RealLampHei() { return dataConstItem()->RealLampHei; }
    static const std::string& RealLampBai() { return dataConstItem()->RealLampBai; }
    static const std::string& LampGroudHei() { return dataConstItem()->LampGroudHei; }
    static const std::string& LampGroundBai() { return dataConstItem()->LampGroundBai; }
};

}  // namespace game
