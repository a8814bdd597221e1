#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/helpers/numbers.h"

namespace game {

// A loose value: null, a boolean, a number, a text, a list, or a dictionary in document order. Sources
// that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

// Reads and writes JSON text, and converts loose values to the type a caller wants, so that a table cell
// may hold a number or a number's text. A value that cannot be converted throws a ConversionError.
class JsonHelper {
public:
    JsonHelper() = delete;

    // Null when the text is not JSON or holds something else at its top level.
    static Json DerializeAsDic(std::string_view jsonStr);
    static Json DerializeAsList(std::string_view jsonStr);
    // Null is refused with an error and gives "".
    static std::string Serialize(const Json& obj);

    // Null gives ""; a value that is no text gives nothing.
    static std::optional<std::string> GetJsonStr(const Json& jsonObj);
    static int GetJsonInt(const Json& intObj);
    static float GetJsonFloat(const Json& floatObj);
    static bool GetJsonBoolean(const Json& boolObj);

    // The texts of a list that holds only texts. Any other value gives one entry: itself if it is a
    // text, else "".
    static std::vector<std::string> GetJsonStrList(const Json& strListObj);
    static std::vector<std::string> GetJsonStrArray(const Json& strListObj);
    // As above for any list, with "" in place of each element that is no text.
    static std::vector<std::string> GetJsonObjStrList(const Json& strListObj);
    // The value itself if it is a list.
    static const Json* GetJsonObjList(const Json& jsonObj);

    // Rounds to two decimals, halves away from zero.
    static float RoundFixedTwo(float val);
};

}  // namespace game
