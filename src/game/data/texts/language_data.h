#pragma once

#include "game/data/config/table.h"
#include "game/data/texts/language_id.h"

namespace game {

// One interface text in both languages.
struct LanguageDataItem {
    static constexpr std::string_view tableName = "LanguageData";

    std::string id;  // the LanguageId's number
    std::string enumName;
    std::string chinese;
    std::string english;
};

using LanguageData = Table<LanguageDataItem>;

class LanguageDataMgr : public TableMgr<LanguageDataItem> {
public:
    // Every text comes in the profile's language with its placeholders unfilled, and is empty when its row
    // is missing.
    static std::string GetLanguageTxt(LanguageId langId);
    static std::string GetLanDataItemByIdEnum(LanguageId idEnum) { return GetLanguageTxt(idEnum); }
    static std::string GetLanDataItemById(std::string_view id);
    static std::string GetTxtByLanguageConfig(const Row<LanguageDataItem>& dataItem);
    static std::string GetDefaultNetLoadingMsg();
    static std::string GetSimLanDataByItemName(std::string_view itemName);
};

}  // namespace game
