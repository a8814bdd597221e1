#pragma once

#include "game/data/config/table.h"

namespace game {

// A longer text that other tables name: a goal, star conditions, a teaching step. Readers that show several
// lines break them at commas.
struct DescriptionDataItem {
    static constexpr std::string_view tableName = "DescriptionData";

    std::string id;
    std::string chinese;
    std::string english;
};

using DescriptionData = Table<DescriptionDataItem>;

class DescriptionDataMgr : public TableMgr<DescriptionDataItem> {
public:
    // In the profile's language; empty when the row is missing.
    static std::string GetDescritionById(std::string_view id);
};

}  // namespace game
