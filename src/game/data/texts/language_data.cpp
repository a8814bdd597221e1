/*
 * Fetches interface texts: an enum value becomes a row key, the key a row, and TranslationOf picks
 * the column.
 */
#include "game/data/texts/language_data.h"

#include "game/core/helpers/logger.h"
#include "game/data/texts/translation.h"

namespace game {

std::string LanguageDataMgr::GetLanguageTxt(LanguageId langId) {
    // The table's keys are text, so the enum's number is written out in decimal first.
    return GetLanDataItemById(std::to_string(static_cast<int>(langId)));
}

std::string LanguageDataMgr::GetLanDataItemById(std::string_view id) {
    return GetTxtByLanguageConfig(GetDataItemById(id));
}

std::string LanguageDataMgr::GetTxtByLanguageConfig(const Row<LanguageDataItem>& dataItem) {
    return TranslationOf(dataItem);
}

std::string LanguageDataMgr::GetDefaultNetLoadingMsg() {
    return GetLanguageTxt(LanguageId::NET_LOADING_MSG_DEFAULT);
}

// No item name is supported; each call logs an error and returns an empty text.
std::string LanguageDataMgr::GetSimLanDataByItemName(std::string_view /*itemName*/) {
    Logger::LogError("Do not have this Type!");
    return {};
}

}  // namespace game
