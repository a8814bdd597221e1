/*
 * Reads JSON text into loose values and converts those to plain types. Both readers go through
 * Parse, where bad text ends as null, whereas the number and boolean converters throw a
 * ConversionError. Those three send a text to the parsers of numbers.h and anything else through
 * NumberOf. No state is kept between calls.
 */
#include "game/core/helpers/json_helper.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/core/helpers/logger.h"

namespace game {
namespace {

Json Parse(std::string_view text, Json::value_t wanted, std::string_view operation) {
    if (text.empty()) {
        Logger::LogError(fmt::format("JsonHelper {}, jsonStr is null or empty!", operation));
        return nullptr;
    }
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, whose type never equals the wanted one, so it
    // turns into null just as a list does where a dictionary was wanted. Neither case is logged.
    return value.type() == wanted ? std::move(value) : Json();
}

// The number that anything but a text stands for.
double NumberOf(const Json& value) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number()) return value.get<double>();
    throw ConversionError(fmt::format("a JSON {} is not a single value", value.type_name()));
}

std::string TextOrEmpty(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

Json JsonHelper::DerializeAsDic(std::string_view jsonStr) {
    return Parse(jsonStr, Json::value_t::object, "DerializeAsDic");
}

Json JsonHelper::DerializeAsList(std::string_view jsonStr) {
    return Parse(jsonStr, Json::value_t::array, "DerializeAsList");
}

std::string JsonHelper::Serialize(const Json& obj) {
    if (!obj.is_null()) return obj.dump();
    Logger::LogError("JsonHelper Serialize, obj is null!");
    return {};
}

std::optional<std::string> JsonHelper::GetJsonStr(const Json& jsonObj) {
    if (jsonObj.is_null() || jsonObj.is_string()) return TextOrEmpty(jsonObj);
    return std::nullopt;
}

int JsonHelper::GetJsonInt(const Json& intObj) {
    // The number 2.5 rounds to 2, but the text "2.5" throws, because ParseInt takes whole numbers
    // only.
    return intObj.is_string() ? ParseInt(TextOrEmpty(intObj)) : RoundToInt(NumberOf(intObj));
}

float JsonHelper::GetJsonFloat(const Json& floatObj) {
    return static_cast<float>(floatObj.is_string() ? ParseNumber(TextOrEmpty(floatObj)) : NumberOf(floatObj));
}

bool JsonHelper::GetJsonBoolean(const Json& boolObj) {
    return boolObj.is_string() ? ParseBool(TextOrEmpty(boolObj)) : NumberOf(boolObj) != 0;
}

std::vector<std::string> JsonHelper::GetJsonStrList(const Json& strListObj) {
    const auto isText = [](const Json& element) { return element.is_string(); };
    // Null has no elements, so it passes this test and then gives one "". An empty list passes too
    // and gives no entries, while ["a", 1] fails and gives a single "".
    if (std::all_of(strListObj.begin(), strListObj.end(), isText)) return GetJsonObjStrList(strListObj);
    return {std::string()};
}

std::vector<std::string> JsonHelper::GetJsonStrArray(const Json& strListObj) {
    return GetJsonStrList(strListObj);
}

std::vector<std::string> JsonHelper::GetJsonObjStrList(const Json& strListObj) {
    if (!strListObj.is_array()) return {TextOrEmpty(strListObj)};
    std::vector<std::string> texts;
    for (const Json& element : strListObj) texts.push_back(TextOrEmpty(element));
    return texts;
}

const Json* JsonHelper::GetJsonObjList(const Json& jsonObj) {
    // The pointer refers to the caller's value, which must outlive it.
    return jsonObj.is_array() ? &jsonObj : nullptr;
}

float JsonHelper::RoundFixedTwo(float val) {
    // 0.125 goes to 12.5, then 13, then 0.13.
    return static_cast<float>(std::round(static_cast<double>(val) * 100) / 100);
}

}  // namespace game
