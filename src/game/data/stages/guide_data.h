#pragma once

#include "game/data/config/table.h"

namespace game {

// One step of a teaching flight, or one paragraph of a model introduction.
struct GuideDataItem {
    static constexpr std::string_view tableName = "GuideData";

    std::string id;
    int guideType = 0;      // the lesson or model that the row belongs to
    int tipsType = 0;       // the kind of step
    std::string tipsId;     // the tip markers to show, separated by commas
    std::string guideArgs;  // the height to reach, or how well a direction must agree
    int guideTime = 0;      // seconds
    std::string nextId;
    std::string descId;    // description of the step
    std::string desAddId;  // description shown in addition
};

using GuideData = Table<GuideDataItem>;

class GuideDataMgr : public TableMgr<GuideDataItem> {
public:
    static std::vector<Row<GuideDataItem>> GetDataItemByType(int iType);
    static Row<GuideDataItem> GetDataItemByIndex(int index);
    static int GetDataCount() { return static_cast<int>(GetAllData().size()); }

    // Logs an error while the table is not loaded.
    static const GuideData& GetItemData();
};

}  // namespace game
