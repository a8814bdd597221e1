#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

struct StageDataItem;

// Places the motionless props that a stage row lists to show the way, written "role:pose+pose;role:pose".
class GuidePropMgr : public engine::Component {
public:
    void Init(Row<StageDataItem> stageData);
    // One entry of the list: a role and all its poses.
    void CreatePropsByRoleInfo(const std::string& roleInfo);
    void CreateOnGuideProp(const std::string& roleId, int idx, const std::string& trans);

private:
    Row<StageDataItem> curStageData;
};

}  // namespace game
