/*
 * Splits and joins separated fields, reads and writes vectors through them, and turns bytes into
 * integers or hexadecimal text. GetInfoListBySymbol does the splitting for both list readers and,
 * through GetInfoList, for the vector readers; GetInfoString joins the fields again for
 * GetStringFromVec3. The digest and DES methods leave the arithmetic to ciphers and convert
 * between its bytes and text. Nothing here keeps state, so the calls may come in any order.
 */
#include "game/core/helpers/string_helper.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/core/helpers/ciphers.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/numbers.h"

namespace game {
namespace {

constexpr size_t intBytes = 4;

char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// A lone last digit is ignored.
Bytes FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // from_chars stops at the first character it cannot use, so only an end pointer past both
        // digits proves a full pair; "4G" stops after the 4 and throws.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            throw ConversionError("the text is not hexadecimal");
        }
    }
    return bytes;
}

}  // namespace

std::vector<std::string> StringHelper::GetInfoList(std::string_view temp) {
    return GetInfoListBySymbol(temp, ',');
}

std::vector<std::string> StringHelper::GetInfoArrayList(std::string_view temp) {
    return GetInfoList(temp);
}

std::vector<std::string> StringHelper::GetInfoListBySymbol(std::string_view temp, char charSymbol) {
    if (temp.empty()) return {};
    // Starting with one field makes n separators give n + 1 fields: "a,,b," becomes "a", "", "b"
    // and "".
    std::vector<std::string> fields(1);
    for (const char letter : temp) {
        if (letter == charSymbol) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

// No escaping takes place, so a field that holds a comma comes back from GetInfoList as two. A
// list with one empty field gives the same empty text as an empty list.
std::string StringHelper::GetInfoString(const std::vector<std::string>& temp) {
    return fmt::format("{}", fmt::join(temp, ","));
}

std::string StringHelper::LineFeedStr(std::string_view temp) {
    std::string lines(temp);
    std::ranges::replace(lines, ',', '\n');
    return lines;
}

std::string StringHelper::SpaceAfterNumbers(std::string_view text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    std::string spaced;
    bool atLineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        spaced += text[i];
        // A digit leaves atLineStart as it is, so a number of several digits, as in "12.Go", still
        // counts when its point comes.
        if (atLineStart && isDigit(text[i])) continue;
        const bool numbered = text[i] == '.' && i > 0 && isDigit(text[i - 1]) && atLineStart;
        // The next character decides: "1.Finish" becomes "1. Finish", while "2.5", "1. Go" and a
        // point that ends the text get no extra space.
        if (numbered && i + 1 < text.size() && text[i + 1] != ' ' && !isDigit(text[i + 1])) spaced += ' ';
        atLineStart = text[i] == ',' || text[i] == '\n';
    }
    return spaced;
}

std::string StringHelper::GetFirstCharToLower(std::string_view str) {
    std::string text(str);
    if (!text.empty()) text.front() = ToLower(text.front());
    return text;
}

// The result is a view into the caller's text and must not outlive that text's storage.
std::string_view StringHelper::Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

bool StringHelper::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

glm::vec3 StringHelper::GetVector3FromStr(std::string_view str) {
    return str.empty() ? glm::vec3(0) : GetVector3FromStrArr(GetInfoList(str));
}

glm::vec3 StringHelper::GetVector3FromStrArr(const std::vector<std::string>& starArr) {
    if (starArr.size() >= 3)
        return {ParseNumber(starArr[0]), ParseNumber(starArr[1]), ParseNumber(starArr[2])};
    Logger::LogError("GetVector3FromStrArr starArr is invalid!");
    return glm::vec3(0);
}

glm::vec2 StringHelper::GetVector2FromStr(std::string_view vec2Str) {
    const auto fields = GetInfoList(vec2Str);
    return fields.size() < 2 ? glm::vec2(0) : glm::vec2(ParseNumber(fields[0]), ParseNumber(fields[1]));
}

std::string StringHelper::GetStringFromVec3(glm::vec3 vec) {
    return GetInfoString({GetStringFromFloat(vec.x), GetStringFromFloat(vec.y), GetStringFromFloat(vec.z)});
}

std::string StringHelper::GetStringFromFloat(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);  // never "-0"
}

std::int32_t StringHelper::BytesToInt(ByteView data) {
    if (data.empty()) return -1;
    if (data.size() < intBytes) throw ConversionError("an integer takes four bytes");
    std::uint32_t bits = 0;
    // The first byte is the lowest: 01 02 00 00 gives 1 + 2 * 256 = 513. Bytes after the fourth
    // are not read.
    for (size_t i = 0; i < intBytes; ++i) bits |= std::uint32_t{data[i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

Bytes StringHelper::IntToBytes(std::int32_t size) {
    Bytes bytes(intBytes);
    for (size_t i = 0; i < intBytes; ++i) bytes[i] = static_cast<std::uint8_t>(size >> (8 * i));
    return bytes;
}

std::string StringHelper::getMd5Hash(std::string_view input) {
    // The width applies to each byte, so 0x0A stays "0a" and the 16 bytes of the digest give 32
    // digits.
    return fmt::format("{:02x}", fmt::join(ciphers::Md5(AsBytes(input)), ""));
}

bool StringHelper::verifyMd5Hash(std::string_view input, std::string_view hash) {
    return EqualsIgnoringCase(getMd5Hash(input), hash);
}

std::string StringHelper::DESEnCode(std::string_view pToEncrypt, std::string_view sKey) {
    const Bytes cipher = ciphers::DesCbc(ciphers::Direction::Encipher, AsBytes(pToEncrypt), sKey);
    return fmt::format("{:02X}", fmt::join(cipher, ""));
}

std::string StringHelper::DESDeCode(std::string_view pToDecrypt, std::string_view sKey) {
    return std::string(AsText(ciphers::DesCbc(ciphers::Direction::Decipher, FromHex(pToDecrypt), sKey)));
}

}  // namespace game
