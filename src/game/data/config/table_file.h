#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One cell of a table file. It converts itself to the type of the field that it initialises, and throws,
// naming its column, when it cannot.
class TableCell {
public:
    TableCell(const nlohmann::ordered_json& row, std::size_t column) : row(row), column(column) {}

    operator std::string() const;
    operator int() const;
    operator float() const;
    operator bool() const;

private:
    const nlohmann::ordered_json& row;
    std::size_t column;
};

// Parses the text of a table file, hands each row and its key to `addRow` in file order, and returns the name
// that the file gives itself. Any fault throws an error that names the table and the row.
std::string ReadTableFile(
    std::string_view table, std::string_view jsonData,
    const std::function<void(const std::string& key, const nlohmann::ordered_json& row)>& addRow);

}  // namespace game
