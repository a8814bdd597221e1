#pragma once

#include "game/data/config/table.h"

namespace game {

// Links a simulator parameter to the text that explains it.
struct SimuCtrlArgsDesItem {
    static constexpr std::string_view tableName = "SimuCtrlArgsDes";

    std::string argsId;
    std::string argsName;
    float desId = 0;  // a DescriptionData key
};

using SimuCtrlArgsDes = Table<SimuCtrlArgsDesItem>;

class SimuCtrlArgsDesMgr : public TableMgr<SimuCtrlArgsDesItem> {
public:
    // Empty when no row names the parameter.
    static std::string GetSimuCtrlArgsDes(std::string_view itemName);
};

}  // namespace game
