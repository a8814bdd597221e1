/*
 * Pins down by example how the helpers turn loose text, JSON, times, ciphers, XML and files into
 * values and back. Bad input shows itself in one of three ways, and the tests keep them apart: an
 * exception, a quiet default, or a default with a log line. Checks that the log is still empty
 * therefore stand before the call that writes to it. The cipher and file tests share one static
 * key, which stays set from one test to the next.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/log_texts.h"
#include "game/core/helpers/ciphers.h"
#include "game/core/helpers/file_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/helpers/xml_helper.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(JsonHelper, ConvertsLooseValues) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text may have a sign and
    // spaces around it.
    const std::pair<Json, int> ints[] = {{nullptr, 0}, {" +42 ", 42}, {2.5, 2},
                                         {3.5, 4},     {true, 1},     {-7, -7}};
    for (const auto& [value, expected] : ints) EXPECT_EQ(JsonHelper::GetJsonInt(value), expected) << value;
    // A comma before the decimal point is dropped as a group separator, not read as a decimal one:
    // "1,5" is 15.
    const std::pair<Json, float> floats[] = {
        {"1e3", 1000}, {"1,5", 15}, {" -.5", -0.5f}, {7, 7}, {nullptr, 0}};
    for (const auto& [value, expected] : floats)
        EXPECT_EQ(JsonHelper::GetJsonFloat(value), expected) << value;
    const std::pair<Json, bool> flags[] = {{" tRUe ", true}, {"False", false}, {0, false}, {0.1, true}};
    for (const auto& [value, expected] : flags)
        EXPECT_EQ(JsonHelper::GetJsonBoolean(value), expected) << value;

    EXPECT_EQ(JsonHelper::GetJsonStr(nullptr), "");
    EXPECT_EQ(JsonHelper::GetJsonStr(5), std::nullopt);
    EXPECT_THAT(JsonHelper::GetJsonStrList(Json::array({"a", "b"})), ElementsAre("a", "b"));
    EXPECT_THAT(JsonHelper::GetJsonStrList("a"), ElementsAre("a"));
    // One element that is no string spoils the whole list, which becomes a single empty string;
    // GetJsonObjStrList below blanks only that element.
    EXPECT_THAT(JsonHelper::GetJsonStrList(Json::array({"a", 1})), ElementsAre(""));
    EXPECT_THAT(JsonHelper::GetJsonObjStrList(Json::array({"a", 1})), ElementsAre("a", ""));
    // -0.125 is exact in binary, so it is a true half and goes away from zero. The float nearest
    // 2.675 lies just below it, so it goes down to 2.67.
    EXPECT_EQ(JsonHelper::RoundFixedTwo(-0.125f), -0.13f);
    EXPECT_EQ(JsonHelper::RoundFixedTwo(2.675f), 2.67f);
}

TEST(JsonHelper, RefusesWhatIsNoNumber) {
    // A fraction is refused in text, though the number 2.5 is rounded. 3000000000 is past the
    // largest 32-bit int, 2147483647, both as a number and as text.
    for (const Json& value : Json::parse(R"(["12.5", "", "x", "+-1", 3000000000, "3000000000", [1], {}])")) {
        EXPECT_THROW(JsonHelper::GetJsonInt(value), ConversionError) << value;
    }
    for (const Json& value : Json::parse(R"(["", ",5", "1.5,0", "nan", "1 2", [1]])")) {
        EXPECT_THROW(JsonHelper::GetJsonFloat(value), ConversionError) << value;
    }
    EXPECT_THROW(JsonHelper::GetJsonBoolean("1"), ConversionError);
}

TEST(JsonHelper, ParsesOnlyTheKindAskedFor) {
    // Keys keep the order they were written in: z stays before a.
    EXPECT_EQ(JsonHelper::Serialize(JsonHelper::DerializeAsDic(R"({"z": 1, "a": 2})")), R"({"z":1,"a":2})");
    EXPECT_TRUE(JsonHelper::DerializeAsDic("[1]").is_null());
    EXPECT_TRUE(JsonHelper::DerializeAsList("[1").is_null());
    // Text of the wrong kind or cut short gives null without a word; only empty text is logged.
    EXPECT_THAT(LogTexts(), IsEmpty());
    EXPECT_TRUE(JsonHelper::DerializeAsDic("").is_null());
    EXPECT_THAT(LogTexts(), ElementsAre("JsonHelper DerializeAsDic, jsonStr is null or empty!"));
}

TEST(StringHelper, ReadsAndWritesListsAndVectors) {
    EXPECT_THAT(StringHelper::GetInfoList("a,, b,"), ElementsAre("a", "", " b", ""));
    EXPECT_THAT(StringHelper::GetInfoList(""), IsEmpty());
    EXPECT_EQ(StringHelper::LineFeedStr("a,b"), "a\nb");
    // A space goes in only where a number's point meets a letter, so 2.5 and x.y stay whole and
    // "3. Fly" gets no second space.
    EXPECT_EQ(StringHelper::SpaceAfterNumbers("1.Under 2.5 s,12.Go,3. Fly\n4.5 m,x.y"),
              "1. Under 2.5 s,12. Go,3. Fly\n4.5 m,x.y");
    EXPECT_EQ(StringHelper::GetVector3FromStr("1, 2, 3, 4"), glm::vec3(1, 2, 3));
    EXPECT_EQ(StringHelper::GetVector2FromStr("5"), glm::vec2(0));
    EXPECT_EQ(StringHelper::GetStringFromVec3({1, 0.00001f, -2.25f}), "1,1E-05,-2.25");
    // There are enough parts here, but an empty one is no number, so it throws. Too few parts give
    // the zero vector instead, and for three dimensions a log line as well.
    EXPECT_THROW(StringHelper::GetVector3FromStr("1,,3"), ConversionError);
    EXPECT_THAT(LogTexts(), IsEmpty());
    EXPECT_EQ(StringHelper::GetVector3FromStr("1,2"), glm::vec3(0));
    EXPECT_THAT(LogTexts(), ElementsAre("GetVector3FromStrArr starArr is invalid!"));
}

TEST(StringHelper, IntegersAreLittleEndian) {
    EXPECT_THAT(StringHelper::IntToBytes(-2), ElementsAre(0xFE, 0xFF, 0xFF, 0xFF));
    // The first four bytes count and the ninth-valued fifth is ignored: 1 + 2 * 256 = 513, or
    // 0x201. No bytes at all give -1, but one to three are not taken as a short number: three
    // throw.
    EXPECT_EQ(StringHelper::BytesToInt(Bytes{1, 2, 0, 0, 9}), 0x201);
    EXPECT_EQ(StringHelper::BytesToInt({}), -1);
    EXPECT_THROW(StringHelper::BytesToInt(Bytes{1, 2, 3}), ConversionError);
}

TEST(TimeHelper, FormatsHundredthsWithHalvesToEven) {
    // 0.125 s is 12.5 hundredths and goes to the even 12, while 37.5 goes to 38. Rounding carries
    // into the minutes, as 59.999 shows; hours run past 99, and a negative time counts as zero.
    const std::pair<float, const char*> times[] = {{3725.678f, "01:02:05.68"}, {59.999f, "00:01:00.00"},
                                                   {0.125f, "00:00:00.12"},    {0.375f, "00:00:00.38"},
                                                   {360000, "100:00:00.00"},   {-5, "00:00:00.00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(TimeHelper::FormatTime(seconds), text);
    EXPECT_THROW(TimeHelper::FormatTime(3e7f), ConversionError);
}

// Takes two digits for each byte, so the text must have an even length: an odd last digit would
// become a byte by itself.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(Ciphers, Md5MatchesRfc1321) {
    EXPECT_EQ(StringHelper::getMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The digest is compared without regard to case, as getMd5Hash writes small letters.
    EXPECT_TRUE(StringHelper::verifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(StringHelper::verifyMd5Hash("abd", "900150983CD24FB0D6963F7D28E17F72"));
}

TEST(Ciphers, DesMatchesFips81) {
    // The key is also the initialisation vector, so mixing it into the block gives the published ECB case.
    const std::string key = FromHex("0123456789abcdef");
    std::string block = "Now is t";
    // Chaining mixes the vector into the first block again, and the two cancel out: (block ^ key)
    // ^ key is the plain block.
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(block[i] ^ key[i]);
    const std::string cipher = StringHelper::DESEnCode(block, key);
    // Eight bytes already fill a block, so padding adds a second one. Only the first 16 digits
    // have a published value.
    EXPECT_THAT(cipher, testing::MatchesRegex("3FA40E8A984D4815[0-9A-F]{16}"));
    // An odd digit at the end is ignored when decoding.
    EXPECT_EQ(StringHelper::DESDeCode(cipher + "a", key), block);
    EXPECT_ANY_THROW(StringHelper::DESEnCode("text", "short"));
    EXPECT_ANY_THROW(StringHelper::DESDeCode("zz", key));
}

TEST(Ciphers, AesMatchesFips197AndNeedsAKey) {
    // Must come before the key is set below, since it expects the failure without one.
    EXPECT_ANY_THROW(XmlHelper::Encrypt("text"));
    XmlHelper::key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes cipher = ciphers::FromBase64(XmlHelper::Encrypt(FromHex("00112233445566778899aabbccddeeff")));
    EXPECT_EQ(AsText(cipher).substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    // Empty text still becomes one 16-byte block of padding, which Base64 writes as 24 characters.
    EXPECT_EQ(XmlHelper::Encrypt("").size(), 24u);
    for (const char* text : {"", "穿越 rings"}) EXPECT_EQ(XmlHelper::Decrypt(XmlHelper::Encrypt(text)), text);
    EXPECT_ANY_THROW(XmlHelper::Decrypt("not base64!"));
}

struct Pilot {
    static constexpr auto xmlName = "Pilot";
    std::string name;
    bool ready = false;
    std::vector<float> laps;

    // Hands out references to the members, so the same list of fields can serve for both writing
    // and reading.
    void XmlFields(auto field) {
        field("Name", name);
        field("Ready", ready);
        field("Laps", laps);
    }
    bool operator==(const Pilot&) const = default;
};

TEST(XmlHelper, ObjectsSurviveTheRoundTrip) {
    // The name needs escaping in XML, and 0.1 has no exact binary form, so it comes back equal
    // only if enough digits are written.
    const Pilot pilot{"<Ace> & co", true, {12.5f, 0.1f}};
    const std::string text = XmlHelper::SerializeObject(pilot);
    EXPECT_THAT(text, testing::StartsWith("\xEF\xBB\xBF<?xml "));
    EXPECT_EQ(XmlHelper::DeserializeObject<Pilot>(text), pilot);
    // In turn: another root element, an element left open, and a number other than 0 or 1 as a
    // boolean.
    for (const char* misfit : {"<Drone/>", "<Pilot>", "<Pilot><Ready>7</Ready></Pilot>"}) {
        EXPECT_THROW(XmlHelper::DeserializeObject<Pilot>(misfit), ConversionError) << misfit;
    }
}

class Files : public testing::Test {
protected:
    void SetUp() override { FileHelper::EnsureDir(folder); }
    // A folder that is already gone is no error here, which the test that clears it relies on.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process id keeps test runs at the same time out of each other's files. Stays above
    // `file`, which is built from it.
    const std::string folder = testing::TempDir() + "norvane-files-" + std::to_string(getpid());
    const std::string file = folder + "/file";
};

TEST_F(Files, TextCarriesOneByteOrderMark) {
    FileHelper::AppendText(file, "[1,");
    // Only the append that creates the file writes the mark; a second one in the middle would
    // spoil the JSON read below.
    FileHelper::AppendText(file, "2]");
    EXPECT_EQ(AsText(*FileHelper::ReadBytes(file)), "\xEF\xBB\xBF[1,2]");
    EXPECT_EQ(FileHelper::GetObjData(file), Json::array({1, 2}));

    XmlHelper::CreateTextFile(file, "bare", false);
    EXPECT_EQ(AsText(*FileHelper::ReadBytes(file)), "bare");
    // 32 bytes, the length of an AES-256 key.
    XmlHelper::key = std::string(32, 'k');
    XmlHelper::CreateTextFile(file, "secret", true);
    EXPECT_EQ(XmlHelper::LoadTextFile(file, true), "secret");
}

TEST_F(Files, FailuresReachTheCallerAndSpareTheOldFile) {
    FileHelper::WriteAllBytesToPath(file, Bytes{0, 255});
    // Having no data is not the same as having empty data: it is logged, and the file keeps its
    // two bytes.
    FileHelper::WriteAllBytesToPath(file, std::nullopt);
    EXPECT_THAT(LogTexts(), ElementsAre("WriteAllBytesToPath data can not be null!"));
    EXPECT_EQ(FileHelper::ReadBytes(file), (Bytes{0, 255}));
    EXPECT_EQ(FileHelper::ReadBytes(""), std::nullopt);

    // Removes the folder itself along with its contents, so the write below fails for want of a
    // parent folder, which it does not create.
    FileHelper::ClearDir(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_THROW(FileHelper::ReadBytes(file), std::system_error);
    EXPECT_THROW(FileHelper::WriteTextToPath(file, "text"), std::system_error);
}

}  // namespace
}  // namespace game
