#pragma once

#include "game/data/config/table.h"

namespace game {

// The model and effects of anything placed in a flight.
struct RoleDataItem {
    static constexpr std::string_view tableName = "RoleData";

    std::string roleId;
    std::string roleName;
    std::string modelPath;  // resource path of its template
    int barrelNum = 0;
    std::string initEffectId;  // played when it appears or is fired; may be empty
    std::string dieEffectId;   // played when it is passed, taken or destroyed; may be empty
    std::string diesoundID;
    std::string colliderInfo;  // "outer radius,inner radius,height" of a checkpoint's cylinder parts
};

using RoleData = Table<RoleDataItem>;

class RoleDataMgr : public TableMgr<RoleDataItem> {};

}  // namespace game
