/*
 * Holds the helpers of the table templates that do not depend on a row type, which keeps the
 * logger and the formatting library out of the widely included header.
 */
#include "game/data/config/table.h"

#include <fmt/format.h>

#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"

namespace game::tables {

std::string_view TrimKey(std::string_view key) {
    return StringHelper::Trim(key);
}

void LogEmptyFile(std::string_view table) {
    Logger::LogError(fmt::format("{} init failed, jsonData is null or empty!", table));
}

void LogMissingRow(std::string_view table, std::string_view key) {
    Logger::LogError(fmt::format("fail to get data from {} , the key = {}!!", table, key));
}

}  // namespace game::tables
