#pragma once

#include <span>
#include <string_view>

namespace game {

// Builds one table from the text of its file.
using DataInitFunc = void (*)(std::string_view jsonData);

// Every config table, in the order they are loaded.
class DataInitTab {
public:
    struct Entry {
        std::string_view tableName;
        DataInitFunc init;
    };

    static std::span<const Entry> dataInitFuncTab();
};

}  // namespace game
