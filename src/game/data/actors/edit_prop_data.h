#pragma once

#include "game/data/config/table.h"
#include "game/data/play/play_mode.h"

namespace game {

// A prop that can be placed in a DIY stage.
struct EditPropDataItem {
    static constexpr std::string_view tableName = "EditPropData";

    std::string id;
    int num = 0;
    std::string iconName;
    int stageType = 0;  // the SimCrossType it is offered for
};

using EditPropData = Table<EditPropDataItem>;

class EditPropDataMgr : public TableMgr<EditPropDataItem> {
public:
    // Copies of the rows, which the caller may change.
    static std::vector<EditPropDataItem> GetDataBySimType(SimCrossType type);
};

}  // namespace game
