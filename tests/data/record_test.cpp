/*
 * Pins down the bytes and the readable text that profile and replay messages turn into. Messages
 * are filled field by field and their bytes compared as hex, so a change of a field's number or
 * type would show here; one message is also parsed from bytes and written again.
 */
#include "game/data/record.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/data/profile/profile.pb.h"
#include "game/data/profile/profile_fwd.h"
#include "game/data/replay/replay.pb.h"

namespace game {
namespace {

using com::norvane::game::RecordFrame;
using namespace std::string_literals;

std::string Hex(const google::protobuf::Message& record) {
    const std::string bytes = record.SerializeAsString();
    return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), " "));
}

TEST(RecordTest, EncodingsAreThoseOfSavedProfiles) {
    EXPECT_EQ(Hex(PlayerDataStore()), "");

    PlayerSettings settings;
    settings.mutable_mobilectrlsetting();
    settings.mutable_pcctrlsetting();
    settings.set_isfirstin(false);
    settings.set_canreplay(true);
    // Empty submessages are written because their presence counts, while a false flag equals its
    // default and leaves no bytes.
    EXPECT_EQ(Hex(settings), "6A 00 72 00 80 01 01");

    StageItemSaveInfo slot;
    slot.set_stageid("101");
    slot.set_besttime(10000);
    slot.set_lockinfo("1");
    slot.set_totalbesttime(10000);
    slot.mutable_everycircletime()->Resize(3, 10000);
    EXPECT_EQ(
        Hex(slot),
        "0A 03 31 30 31 1D 00 40 1C 46 22 01 31 35 00 40 1C 46 45 00 40 1C 46 45 00 40 1C 46 45 00 40 1C 46");

    slot.Clear();
    slot.set_hightscore(-1);
    // A negative int is widened to 64 bits, so -1 takes ten bytes after its tag.
    EXPECT_EQ(Hex(slot), "10 FF FF FF FF FF FF FF FF FF 01");

    StageAllSaveInfo progress;
    progress.add_stagesaveinfo();
    EXPECT_EQ(Hex(progress), "52 00");

    RecordFrame frame;
    frame.set_thro(1);
    frame.set_frameidx(1);
    EXPECT_EQ(Hex(frame), "0D 00 00 80 3F 28 01");
}

TEST(RecordTest, PackedLapsAreReadAndUnknownFieldsWrittenLast) {
    StageItemSaveInfo slot;
    EXPECT_EQ(GetExtensionObject(slot, false), nullptr);

    // The s suffix keeps the zero bytes, at which a plain C string would end. The laps 1 and 2
    // arrive packed under one tag, behind an unknown field, and leave with a tag each, ahead of
    // it.
    ASSERT_TRUE(slot.ParseFromString("\x98\x06\x07\x42\x08\x00\x00\x80\x3F\x00\x00\x00\x40"s));
    EXPECT_EQ(Hex(slot), "45 00 00 80 3F 45 00 00 00 40 98 06 07");
    EXPECT_NE(GetExtensionObject(slot, false), nullptr);
}

TEST(RecordTest, TheTextFormListsEveryFieldInTagOrder) {
    RecordFrame frame;
    frame.set_thro(0.5f);
    // Unlike the bytes, the text also lists the fields left at zero.
    frame.set_frameidx(3);
    EXPECT_EQ(ToString(frame), "thro: 0.5  rudd: 0  aile: 0  elev: 0  frameIdx: 3  ");

    PlayerDataStore profile;
    profile.add_stageinfo();
    profile.mutable_playersettings()->set_osd(true);
    EXPECT_THAT(ToString(profile),
                testing::StartsWith(
                    "stageAllSaveInfo:   stageInfo: List<DiySimStage>  stagePassInfo: List<StagePassInfo>  "
                    "playerSettings: camAngle: 0  osd: True  snowflakes: False  "));
}

}  // namespace
}  // namespace game
