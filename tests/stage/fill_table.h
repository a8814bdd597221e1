#pragma once

#include <string_view>

#include <fmt/format.h>

namespace game {

// Replaces a config table, through its manager's InitData, with rows of the test's own.
inline void FillTable(void (*initData)(std::string_view), std::string_view rows) {
    initData(fmt::format(R"({{"tablename": "Test", "tablecontent": [{}]}})", rows));
}

}  // namespace game
