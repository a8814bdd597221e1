/*
 * Parses a whole table text, checks its outer shape, then keys each row by its first cell and
 * passes it to the callback, which builds the fields through TableCell. An error gathers its place
 * on the way out: the cell adds the column, and the row loop adds the table, the row and the key.
 */
#include "game/data/config/table_file.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/core/helpers/bytes.h"
#include "game/core/helpers/json_helper.h"

namespace game {

namespace {

// Rows and columns are counted from 1 in messages, as in an editor.
template <class Convert>
auto ConvertCell(const Json& row, std::size_t column, Convert convert) {
    try {
        // Must come before the indexing, which does not check bounds on a constant list. A row of
        // two cells asked for index 2 fails with "column 3: the cell is missing".
        if (column >= row.size()) throw std::invalid_argument("the cell is missing");
        return convert(row[column]);
    } catch (const std::exception& fault) {
        throw std::invalid_argument(fmt::format("column {}: {}", column + 1, fault.what()));
    }
}

std::string KeyOf(const Json& row) {
    // Names the column itself, since this test runs outside ConvertCell.
    if (!row.is_array()) throw std::invalid_argument("column 1: the row is not a list of cells");
    return ConvertCell(row, 0, [](const Json& cell) {
        const auto key = JsonHelper::GetJsonStr(cell);
        if (!key) throw std::invalid_argument("the key is not a text");
        return *key;
    });
}

// Not through JsonHelper, which keeps to itself the line on which the text stops being JSON.
Json ParseTable(std::string_view table, std::string_view jsonData) {
    try {
        Json file = Json::parse(WithoutByteOrderMark(jsonData));
        // Anything but an object contains no names, so a file that is a bare list is refused here
        // too.
        if (!file.contains("tablename")) throw std::invalid_argument("\"tablename\" is missing");
        if (!file.contains("tablecontent") || !file["tablecontent"].is_array()) {
            throw std::invalid_argument("\"tablecontent\" is not a list of rows");
        }
        return file;
    } catch (const std::exception& fault) {
        throw std::invalid_argument(fmt::format("table {}: {}", table, fault.what()));
    }
}

}  // namespace

TableCell::operator std::string() const {
    // A cell without a text becomes an empty string, whereas KeyOf rejects such a cell as a key.
    return ConvertCell(row, column, JsonHelper::GetJsonStr).value_or("");
}

TableCell::operator int() const {
    return ConvertCell(row, column, JsonHelper::GetJsonInt);
}

TableCell::operator float() const {
    return ConvertCell(row, column, JsonHelper::GetJsonFloat);
}

TableCell::operator bool() const {
    return ConvertCell(row, column, JsonHelper::GetJsonBoolean);
}

std::string ReadTableFile(std::string_view table, std::string_view jsonData,
                          const std::function<void(const std::string&, const Json&)>& addRow) {
    const Json file = ParseTable(table, jsonData);
    int number = 0;
    for (const Json& row : file["tablecontent"]) {
        ++number;
        // Declared outside the try block so that the message can quote it. It is still empty when
        // reading the key itself failed.
        std::string key;
        try {
            key = KeyOf(row);
            // Inside the try block, so that errors from the callback get their place as well: a
            // repeated key "m1" in the second row of MedalData reads: table MedalData, row 2
            // ("m1"), column 1: an earlier row has the same key.
            addRow(key, row);
        } catch (const std::exception& fault) {
            throw std::invalid_argument(
                fmt::format("table {}, row {} (\"{}\"), {}", table, number, key, fault.what()));
        }
    }
    // The lookup on the constant file relies on ParseTable having found the name. A name that is
    // not a text comes back empty.
    return JsonHelper::GetJsonStr(file["tablename"]).value_or("");
}

}  // namespace game
