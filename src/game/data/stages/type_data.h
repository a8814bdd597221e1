#pragma once

#include "game/data/config/table.h"
#include "game/data/stages/stage_data.h"

namespace game {

// One list of stages. A stage's place in its list is also its slot in saved profiles, so lists never change.
struct TypeDataItem {
    static constexpr std::string_view tableName = "TypeData";

    std::string StageType;
    std::string stageIds;  // separated by commas, in display order
    std::string mark;
};

using TypeData = Table<TypeDataItem>;

class TypeDataMgr : public TableMgr<TypeDataItem> {
public:
    // Empty when the list is missing.
    static std::vector<std::string> GetStageIds(std::string_view tyId);
    static std::vector<Row<StageDataItem>> GetStageDatas(std::string_view tyId);
};

}  // namespace game
