#pragma once

#include "game/data/config/table.h"
#include "game/data/play/play_mode.h"

namespace game {

enum class StageType { Stage_Endless = 1, Stage_Defend, Stage_Cross, Stage_Collect, Stage_Teaching };

// The kind of a race: a sky race ends at its last checkpoint, a ground race is flown in laps.
enum class StageGroundSky { None, Sky, Ground, Free };

// One stage: where it is flown, what is placed in it, and what wins it.
struct StageDataItem {
    static constexpr std::string_view tableName = "StageData";

    std::string stageId;
    std::string stageName;    // shown on a locked tile, after a "0"
    std::string nextStageId;  // empty for the last stage of a list
    std::string sceneId;      // a SceneData key
    std::string initPos;      // "x,y,z,yaw" of the simulated craft at the start
    int type = 0;             // a PlayMode
    bool isDiy = false;
    int groundOrSky = 0;      // a StageGroundSky
    bool isRealMode = false;  // saved with the real-control families
    std::string typeDesId;
    std::string stageIcon;         // a sprite of the atlases StageMap and StageSelect
    float firstDistance = 0;       // how far before the first target a real flight starts
    int stageTime = 0;             // the clock's limit in seconds
    std::string crossInfo;         // the mission that lists the checkpoints
    std::string crossEndId;        // the checkpoint that ends a sky race
    std::string giftInfo;          // the mission that lists the gifts
    std::string guideInfo;         // guide props: "role:pose+pose;role:pose"
    std::string npcSettings;       // one mission for each enemy wave
    std::string stageDescription;  // description of the goal; {0} is passCondition
    std::string starDescription;   // description of the stars; {0} to {2} are the overConditions
    std::string flyRange;          // description of the space needed; may be empty
    float passCondition = 0;       // the score that wins, or the time for a race
    int overCondition1 = 0;
    float overCondition2 = 0;
    float overCondition3 = 0;

    PlayMode Mode() const { return static_cast<PlayMode>(type); }
    StageGroundSky RaceKind() const { return static_cast<StageGroundSky>(groundOrSky); }
};

using StageData = Table<StageDataItem>;

class StageDataMgr : public TableMgr<StageDataItem> {
public:
    static std::vector<std::string> GetDataItemIdArray() { return Keys(); }
    static std::vector<std::string> GetDataItemIdArrayByType(StageType sType);

    // Finds only keys that are a number below the row count.
    static Row<StageDataItem> GetDataItemByKey(std::string_view key);

    // Throws when no row has exactly this id.
    static int GetDataItemTypeById(std::string_view strId) { return data.GetColume(strId)->type; }
};

}  // namespace game
