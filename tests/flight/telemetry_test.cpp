#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "game/flight/link/deal_fly_ctrl_data.h"
#include "game/flight/link/drone_protocol.h"
#include "game/flight/link/video_stream.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

const Bytes marker{0xDD, 0xDD};

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes Sealed(const Bytes& body) {
    return body + Bytes{static_cast<std::uint8_t>(std::accumulate(body.begin(), body.end(), 0xBA))};
}

Bytes Gps(std::uint8_t satellites) {
    return Sealed({2, 0, 0, 0, 0, 0, 0, 0, 0, 1, satellites, 0, 0});
}

void Receive(const Bytes& bytes) {
    VideoStream::OnSerialDataCopy(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// The markers at the end flush out the last packet, however short it is.
void ReceivePackets(const std::vector<Bytes>& packets) {
    for (const Bytes& packet : packets) Receive(marker + packet);
    Receive(marker + marker + marker + marker);
}

std::vector<Bytes> TakePackets() {
    std::vector<Bytes> packets;
    while (auto packet = DealFlyCtrlData::TakePacket()) packets.push_back(*packet);
    return packets;
}

TEST(PacketCutter, SkipsWhatPrecedesTheFirstMarkerAndWaitsForTheNext) {
    Receive(Bytes{7, 8, 9} + marker + marker + Gps(5) + marker + marker + Gps(6));
    EXPECT_THAT(TakePackets(), ElementsAre(Gps(5)));
    Receive({0xDD});
    EXPECT_THAT(TakePackets(), ElementsAre());
    Receive({0xDD});
    EXPECT_THAT(TakePackets(), ElementsAre(Gps(6)));
}

TEST(PacketCutter, GivesTheSamePacketsHoweverTheStreamIsChunked) {
    std::mt19937 dice(7);
    std::vector<Bytes> packets;
    Bytes stream;
    for (int i = 0; i < 100; ++i) {
        packets.emplace_back(9 + dice() % 16, static_cast<std::uint8_t>(i));
        packets.back()[3] = 0xDD;  // alone, it is no marker
        stream = stream + marker + packets.back();
    }
    stream = stream + marker;

    for (const std::size_t longestChunk : {1, 2, 7, 30, 5000}) {
        for (std::size_t sent = 0, size = 0; sent < stream.size(); sent += size) {
            size = std::min(1 + dice() % longestChunk, stream.size() - sent);
            DealFlyCtrlData::PushData(ByteView(stream).subspan(sent, size));
        }
        EXPECT_EQ(TakePackets(), packets) << longestChunk;
    }
}

// A marker byte next to a marker: a checksum that happens to be one, or a byte damaged into one.
TEST(PacketCutter, AMarkerByteBesideAMarkerCostsNoGoodPacket) {
    const Bytes endsInMarkerByte = Gps(0x20);
    ASSERT_EQ(endsInMarkerByte.back(), 0xDD);
    const Bytes first = Gps(1), third = Gps(3);
    const Bytes lostChecksum(first.begin(), first.end() - 1), lostType(third.begin() + 1, third.end());
    const Bytes markerByte{0xDD};
    const struct {
        const char* name;
        Bytes stream;
        std::vector<Bytes> packets;
    } cases[] = {
        {"a checksum that is a marker byte",
         marker + endsInMarkerByte + marker + Gps(2) + marker,
         {endsInMarkerByte, Gps(2)}},
        {"a damaged checksum",
         marker + lostChecksum + markerByte + marker + Gps(2) + marker,
         {lostChecksum, Gps(2)}},
        {"a damaged checksum before two markers",
         marker + lostChecksum + markerByte + marker + marker + Gps(2) + marker,
         {lostChecksum, Gps(2)}},
        {"a damaged type byte",
         marker + Gps(2) + marker + markerByte + lostType + marker + Gps(4) + marker,
         {Gps(2), lostType, Gps(4)}},
    };
    for (const auto& [name, stream, packets] : cases) {
        Receive(stream);
        EXPECT_EQ(TakePackets(), packets) << name;
    }
}

TEST(PacketCutter, DropsTheOldestWhenTooMuchWaitsAndIgnoresEmptyCalls) {
    VideoStream::OnSerialDataCopy(nullptr, 10);
    VideoStream::OnSerialDataCopy(marker.data(), -1);
    Receive(Bytes(100'000, 1));
    Receive(marker);
    EXPECT_THAT(TakePackets(), ElementsAre(Bytes(DealFlyCtrlData::maxUncutBytes, 1)));

    ReceivePackets(std::vector<Bytes>(300, Gps(1)));
    ReceivePackets({Gps(2)});
    const std::vector<Bytes> waiting = TakePackets();
    EXPECT_EQ(waiting.size(), DealFlyCtrlData::maxWaitingPackets);
    EXPECT_EQ(waiting.back(), Gps(2));
}

TEST(Telemetry, FieldsAreSignedBigEndianAndCountedFromTheEnd) {
    DroneProtocol drone;
    const auto decode = [&](const Bytes& body) {
        ReceivePackets({Sealed(body)});
        drone.handleDroneCtrlRawData();
        return std::pair<int, float>(DroneProtocol::FlyMode, DroneProtocol::fCurVoltage);
    };
    EXPECT_EQ(decode({0, 2, 9, 9, 9, 9, 0x04, 0xB0, 0}), std::pair(2, 12.0f));
    EXPECT_EQ(decode({0, 7, 7, 7, 1, 9, 9, 9, 9, 0xFF, 0x38, 0}), std::pair(1, -2.0f));
    EXPECT_EQ(decode({0, 9, 9, 9, 9, 0x04, 0x4C, 0}), std::pair(0, 11.0f));

    decode(Bytes{1} + Bytes(14, 0) + Bytes{0x80, 0, 0, 0, 0x80, 0, 0, 0});
    EXPECT_NEAR(DroneProtocol::droneDistance, 3037000499.98, 0.1);
}

TEST(Telemetry, ADamagedPacketIsDroppedAndThoseBehindItAreDecodedAtOnce) {
    Bytes badSum = Gps(2);
    ++badSum.back();
    const Bytes unknownType = Sealed({0x61, 0x62, 0x63}),
                tooShort = Sealed({2, 0, 0, 0, 0, 0, 0, 1, 9, 0, 0});
    ReceivePackets({Gps(1), badSum, unknownType, Gps(3), tooShort, Gps(4)});

    DroneProtocol drone;
    drone.handleDroneCtrlRawData();
    EXPECT_EQ(DroneProtocol::satellites, 4);
    EXPECT_THAT(engine::Log::Take(), ElementsAre(Field(&engine::Log::Entry::text, HasSubstr("too short"))));
}

// How many faults a line of the log stands for: itself, and those it says were left out.
int FaultsTold(const std::string& line) {
    int leftOut = 0;
    std::sscanf(line.c_str() + line.rfind('('), "(%d more like it left out)", &leftOut);
    return line.ends_with("left out)") ? 1 + leftOut : 1;
}

// A drone that sends nothing but packets too short for their type, one each physics step, then stops, and
// a minute later sends one more. Each fault is written or counted, whatever the clock's rounding.
TEST(Telemetry, ARepeatedErrorIsLoggedOnceASecondWithTheCountOfThoseLeftOut) {
    for (const double start : {0.0, 1000.1}) {
        double seconds = start;
        engine::Log::UseRepeatClock([&] { return seconds; });
        DroneProtocol drone;
        const auto fly = [&](int steps) {
            for (int step = 0; step < steps; ++step, seconds += engine::Clock::physicsStep) {
                ReceivePackets({Sealed(Bytes(1 + step % 7, 0))});
                drone.handleDroneCtrlRawData();
            }
            seconds += 60;
            std::vector<std::string> texts;
            for (const auto& entry : engine::Log::Take()) texts.push_back(entry.text);
            return texts;
        };
        const std::vector<std::string> first = fly(125);
        EXPECT_THAT(first, Each(HasSubstr("too short"))) << start;
        ASSERT_THAT(first.size(), AllOf(testing::Ge(3), testing::Le(4))) << "one a second over 2.5 s";
        EXPECT_THAT(first.front(), Not(HasSubstr("left out")));
        EXPECT_EQ(std::transform_reduce(first.begin(), first.end(), 0, std::plus(), FaultsTold), 125)
            << start;
        EXPECT_THAT(fly(1), ElementsAre(Not(HasSubstr("left out")))) << "the next episode owes nothing";
    }
    engine::Log::UseRepeatClock({});
}

TEST(VideoFrames, OnlyTheNewestIsHandedOver) {
    FrameQueue queue;
    Bytes frame;
    for (const std::uint8_t shade : {1, 2, 3}) queue.Push(Bytes(8, shade));
    EXPECT_TRUE(queue.TakeNewest(frame));
    EXPECT_FALSE(queue.TakeNewest(frame));
    EXPECT_EQ(frame, Bytes(8, 3));
}

}  // namespace
}  // namespace game
