/*
 * Pins down the exact bytes that the protobuf messages encode to, and the text that ToString makes
 * of them.
 */
#include <gmock/gmock.h>

#include "game/core/helpers/proto_helper.h"
#include "game/data/record.h"
#include "game/net/cmd.pb.h"
#include "game/net/login.pb.h"

namespace game {
namespace {

using namespace com::norvane::game::cmd;

TEST(RoomRecords, EncodeAsTheServerExpects) {
    CmdMsg envelope;
    envelope.set_msgid(10000);
    // 0x08 is field 1 as a varint. 10000 is 78 * 128 + 16, so the low seven bits go first as 0x90,
    // with the continuation bit, and then 78 as 0x4E.
    EXPECT_EQ(ProtoHelper::Serialize(envelope), (Bytes{0x08, 0x90, 0x4E}));

    CSLoadingProgress loading;
    // An empty name takes no bytes, so the output starts at field 2.
    loading.set_name("");
    loading.set_progress(0.5f);
    EXPECT_EQ(ProtoHelper::Serialize(loading), (Bytes{0x15, 0, 0, 0, 0x3F}));

    ConnectPlayerMsg guest;
    guest.set_ishost(false);
    EXPECT_EQ(ProtoHelper::Serialize(guest), Bytes());

    RoomInfo room;
    room.add_playerlist()->set_ishost(true);
    room.add_playerlist()->set_name("b");
    EXPECT_EQ(ProtoHelper::Serialize(room), (Bytes{0x12, 2, 0x18, 1, 0x12, 3, 0x12, 1, 'b'}));

    SCJoinRoom refusal;
    // A negative int32 is extended to 64 bits, which makes a ten-byte varint.
    refusal.set_result(-1);
    EXPECT_EQ(ProtoHelper::Serialize(refusal),
              (Bytes{8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1}));

    // 0x78 opens field 15, which must survive being read and written again.
    const Bytes fromNewerServer{0x08, 5, 0x78, 9};
    EXPECT_EQ(ProtoHelper::Serialize(ProtoHelper::Deserialize<SCQuitRoom>(fromNewerServer)), fromNewerServer);
}

TEST(RoomRecords, ReadAsTextWithoutThePassword) {
    CSJoinRoom join;
    EXPECT_EQ(ToString(join), "playerInfo:   ");
    join.mutable_playerinfo()->set_name("Ada");
    join.mutable_playerinfo()->set_ishost(true);
    EXPECT_EQ(ToString(join), "playerInfo: ip:   name: Ada  isHost: True  deviceType: 0  state: 0    ");

    com::norvane::game::login::AuthorData author;
    author.set_username("ada");
    author.set_password("hunter2");
    EXPECT_EQ(ToString(author),
              "uid:   username: ada  identifier:   nickName:   serverTime:   expiryTime:   ");
    // Leaving the password out concerns the text alone; a copy keeps it.
    EXPECT_EQ(ProtoHelper::MemCopy(author).password(), "hunter2");
}

}  // namespace
}  // namespace game
