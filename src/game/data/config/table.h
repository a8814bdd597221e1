#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/config/table_file.h"
#include "game/data/handle.h"
#include "game/data/ordered_map.h"

namespace game {

namespace tables {

std::string_view TrimKey(std::string_view key);
void LogEmptyFile(std::string_view table);
void LogMissingRow(std::string_view table, std::string_view key);

// Builds a row struct from cells: one cell more is offered until the struct has no field left to take it.
template <class Item, class... Cells>
Item MakeRow(const nlohmann::ordered_json& row, const Cells&... cells) {
    const TableCell next(row, sizeof...(cells));
    if constexpr (requires { Item{cells..., next}; }) {
        return MakeRow<Item>(row, cells..., next);
    } else {
        return Item{cells...};
    }
}

}  // namespace tables

// The rows of one config table, by key and in file order. `Item` is a plain struct that states the table's
// name as `tableName`; its fields, each a text, an int, a float or a bool, are the columns in order.
template <class Item>
class Table {
public:
    std::string tableName;  // what the file calls itself

    static Table Create(std::string_view jsonData) {
        Table table;
        table.Init(jsonData);
        return table;
    }

    // Throws when the text is not a well-formed table.
    void Init(std::string_view jsonData) {
        dataDic = {};
        if (jsonData.empty()) return tables::LogEmptyFile(Item::tableName);
        tableName = ReadTableFile(Item::tableName, jsonData, [this](const std::string& key, const auto& row) {
            if (!dataDic.Set(key, Row<Item>::Of(tables::MakeRow<Item>(row)))) {
                throw std::invalid_argument("column 1: an earlier row has the same key");
            }
        });
    }

    // The row under exactly this key. A miss is logged.
    Row<Item> GetColume(std::string_view key) const {
        if (const auto* row = dataDic.Find(key)) return *row;
        tables::LogMissingRow(Item::tableName, key);
        return nullptr;
    }

    const OrderedMap<Row<Item>>& GetDataDic() const { return dataDic; }

private:
    OrderedMap<Row<Item>> dataDic;
};

// The game's one copy of a table. Each table's manager derives from this and adds its own queries.
template <class Item>
class TableMgr {
public:
    static constexpr std::string_view tableName = Item::tableName;

    static void InitData(std::string_view jsonData) { data = Table<Item>::Create(jsonData); }

    // The row of the id, blanks around it ignored. A miss is logged.
    static Row<Item> GetDataItemById(std::string_view id) { return data.GetColume(tables::TrimKey(id)); }

    static const OrderedMap<Row<Item>>& GetAllData() { return data.GetDataDic(); }

    // The rows, in file order, whose `column` holds `value`.
    template <class Column, class Value>
    static std::vector<Row<Item>> Where(Column Item::*column, const Value& value) {
        std::vector<Row<Item>> rows;
        for (const auto& [key, row] : GetAllData()) {
            if ((*row).*column == value) rows.push_back(row);
        }
        return rows;
    }

    // The row of each id in turn; a miss leaves an empty entry.
    static std::vector<Row<Item>> RowsOf(const std::vector<std::string>& ids) {
        std::vector<Row<Item>> rows;
        rows.reserve(ids.size());
        for (const std::string& id : ids) rows.push_back(GetDataItemById(id));
        return rows;
    }

protected:
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& [key, row] : GetAllData()) keys.push_back(key);
        return keys;
    }

    static inline Table<Item> data;
};

}  // namespace game
