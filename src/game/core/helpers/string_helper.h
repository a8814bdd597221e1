#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/core/helpers/bytes.h"

namespace game {

// The text forms in which tables and saved records keep lists and vectors, and a few conversions between
// texts, bytes and digests. A field that should be a number and is not throws a ConversionError.
class StringHelper {
public:
    // The fields of a list, untrimmed and with the empty ones kept. Only an empty text has no fields.
    static std::vector<std::string> GetInfoList(std::string_view temp);
    static std::vector<std::string> GetInfoArrayList(std::string_view temp);
    static std::vector<std::string> GetInfoListBySymbol(std::string_view temp, char charSymbol);
    static std::string GetInfoString(const std::vector<std::string>& temp);

    // Breaks a description into lines at its commas.
    static std::string LineFeedStr(std::string_view temp);
    // The tables number their conditions "1.Finish ...,2.Score ..."; for the eye this puts a space after
    // each line's number. A decimal such as "2.5" is left alone.
    static std::string SpaceAfterNumbers(std::string_view text);
    static std::string GetFirstCharToLower(std::string_view str);
    static std::string_view Trim(std::string_view text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    static glm::vec3 GetVector3FromStr(std::string_view str);
    static glm::vec3 GetVector3FromStrArr(const std::vector<std::string>& starArr);
    static glm::vec2 GetVector2FromStr(std::string_view vec2Str);
    static std::string GetStringFromVec3(glm::vec3 vec);
    // At most seven significant digits, without trailing zeros: "0.5", "1E-05".
    static std::string GetStringFromFloat(float value);

    // Little-endian. No bytes give -1; one to three are an error.
    static std::int32_t BytesToInt(ByteView data);
    static Bytes IntToBytes(std::int32_t size);

    // Lower-case hexadecimal.
    static std::string getMd5Hash(std::string_view input);
    static bool verifyMd5Hash(std::string_view input, std::string_view hash);
    // DES in CBC mode, as upper-case hexadecimal. The eight-character key is the initialisation vector too.
    static std::string DESEnCode(std::string_view pToEncrypt, std::string_view sKey);
    static std::string DESDeCode(std::string_view pToDecrypt, std::string_view sKey);
};

}  // namespace game
