// Reads the input as a config table whose rows have a column of every type. Refusing it is fine.

#include "game/data/config/table.h"

namespace {

struct EveryColumn {
    static constexpr std::string_view tableName = "Fuzzed";

    std::string key;
    std::string text;
    int whole = 0;
    float number = 0;
    bool flag = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        game::Table<EveryColumn>::Create({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
    }
    return 0;
}
