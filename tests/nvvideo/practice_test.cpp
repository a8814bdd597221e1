/*
 * Drives the practice drone through the library's own calls and decodes what its callbacks
 * deliver. Serial chunks pile up in line until TakePacketsByType cuts them into packets, and
 * Status turns a type 1 packet into metres and degrees. The PracticeDrone tests move time
 * themselves with practiceStep, so results are ready when it returns; the last test leaves the
 * library to its own clock and threads. The globals below carry over from one test to the next.
 */
#include "nvvideo/practice/practice.h"

#include <atomic>
#include <chrono>
#include <numeric>
#include <set>
#include <thread>

#include <gmock/gmock.h>

namespace nvvideo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The callbacks capture nothing, so what they receive lands in these globals. The containers have
// no lock: read them between steps or after the library is released. The atomic counters can be
// polled while its threads run.
Bytes line;
std::set<int> chunkSizes;
Bytes lastFrame;
std::atomic<int> chunkCount;
std::atomic<int> frameCount;

void OpenLibrary() {
    initVideoLib_Android();
    setVideoCallback_Android([](const std::uint8_t* data, std::int32_t size) {
        lastFrame.assign(data, data + size);
        ++frameCount;
    });
    setSerialCallback_Android([](const std::uint8_t* data, std::int32_t size) {
        line.insert(line.end(), data, data + size);
        chunkSizes.insert(size);
        ++chunkCount;
    });
    openVideoStream_Android();
}

// Cuts what has arrived at every marker, as a receiver must, and checks each packet.
std::map<int, std::vector<Bytes>> TakePacketsByType() {
    // Indexed by packet type, which is a packet's first byte; the lengths leave out the two marker
    // bytes.
    constexpr std::size_t lengths[] = {10, 24, 14, 9, 14};
    std::map<int, std::vector<Bytes>> packets;
    for (auto start = line.begin(); start != line.end();) {
        // Two 0xDD in a row end a packet wherever they stand, so a pair inside one would cut it
        // short and fail the length check.
        const auto marker = std::search_n(start, line.end(), 2, 0xDD);
        if (const Bytes packet(start, marker); !packet.empty()) {
            // The last byte is a checksum over the marker too: 0xDD + 0xDD is 0x1BA, which leaves
            // 0xBA modulo 256 to start from.
            EXPECT_EQ(std::accumulate(packet.begin(), packet.end() - 1, 0xBA) % 256, packet.back());
            EXPECT_TRUE(packet[0] < std::size(lengths) && packet.size() == lengths[packet[0]]);
            packets[packet[0]].push_back(packet);
        }
        start = marker == line.end() ? marker : marker + 2;
    }
    line.clear();
    return packets;
}

// Reads a big-endian signed number. The bytes 0xFF, 0x38 give -1 * 256 + 56 = -200, which as a
// roll is -2 degrees.
float Number(const Bytes& packet, int offset, int size) {
    // The first byte carries the sign.
    std::int64_t value = packet.at(offset) < 0x80 ? packet.at(offset) : packet.at(offset) - 0x100;
    for (int byte = 1; byte < size; ++byte) value = value * 256 + packet.at(offset + byte);
    return static_cast<float>(value);
}

// A flight status packet in degrees and metres, with x to the right, y up and z forward.
struct Status {
    // Yaw comes in tenths of a degree, the other angles in hundredths. Speeds are sent in the
    // order z, x, y and the place as y, x, z, with two bytes for the height and four for the
    // others.
    explicit Status(const Bytes& packet)
        : roll(Number(packet, 1, 2) / 100),
          pitch(Number(packet, 3, 2) / 100),
          yaw(Number(packet, 5, 2) / 10),
          speed(glm::vec3(Number(packet, 9, 2), Number(packet, 11, 2), Number(packet, 7, 2)) / 100.f),
          place(glm::vec3(Number(packet, 15, 4), Number(packet, 13, 2), Number(packet, 19, 4)) / 100.f) {}

    float roll, pitch, yaw;
    glm::vec3 speed, place;
};

class PracticeDrone : public testing::Test {
protected:
    void SetUp() override {
        // This comes before the library is opened, so that time moves only when a test steps it.
        practiceUseCallersClock();
        OpenLibrary();
    }

    // Gives the status packets of this stretch, 50 a second, and discards the other types. Packets
    // not yet taken from an earlier step would be included.
    static std::vector<Status> Fly(Channels channels, double seconds) {
        practiceSetChannels(channels);
        practiceStep(seconds, false);
        const auto packets = TakePacketsByType()[1];
        return {packets.begin(), packets.end()};
    }
};

TEST_F(PracticeDrone, SendsEveryKindOfPacketInUnevenChunksAndSoonHasAFix) {
    practiceStep(2, false);
    auto packets = TakePacketsByType();
    ASSERT_EQ(packets.size(), 5u);
    EXPECT_EQ(packets[1].size(), 100u);
    EXPECT_EQ(packets[2].front()[9], 0);
    EXPECT_EQ(packets[2].back()[9], 1);
    // Chunks do not match packets, so a receiver has to join them before looking for markers.
    EXPECT_GT(chunkSizes.size(), 10u);
}

TEST_F(PracticeDrone, FollowsEachStickWithTheRightSignsAndThenHoldsItsPlace) {
    const struct {
        // Sticks rest at 1500 and speed grows evenly with the distance from there: on the
        // elevator, 400 below gives 6 m/s forward and 200 above gives 3 m/s backward.
        Channels sticks;
        glm::vec3 speed;
        glm::vec3 angleSigns;  // pitch, yaw and roll as it sets off
    } cases[] = {
        {{.elevator = 1100}, {0, 0, 6}, {1, 0, 0}},      {{.elevator = 1700}, {0, 0, -3}, {-1, 0, 0}},
        {{.aileron = 1900}, {6, 0, 0}, {0, 0, 1}},       {{.throttle = 1900}, {0, 2.5f, 0}, {0, 0, 0}},
        {{.throttle = 1300}, {0, -1.25f, 0}, {0, 0, 0}}, {{.rudder = 1900}, {0, 0, 0}, {0, 1, 0}},
    };
    for (const auto& [sticks, speed, angleSigns] : cases) {
        // Stopping first is needed, because a start alone leaves a flying drone where it is, and
        // the distances below count from (0, 8, 0).
        stopVideo_Android();
        startVideo_Android();
        const auto flight = Fly(sticks, 3);
        EXPECT_LT(glm::length(flight[1].speed), 0.5f) << "it eases in";
        // Entry 15 is about 0.3 s into the flight. The sign is 0 only for an exact 0, so the
        // angles not named must not move at all.
        EXPECT_EQ(glm::sign(glm::vec3(flight[15].pitch, flight[15].yaw, flight[15].roll)), angleSigns);
        EXPECT_LT(glm::distance(flight.back().speed, speed), 0.05f);

        const glm::vec3 rest = Fly({}, 4).back().place;
        // Easing in and coasting out roughly cancel: three seconds at 6 m/s should end near 18 m,
        // with 1.5 m to spare.
        EXPECT_LT(glm::distance(rest, glm::vec3(0, 8, 0) + speed * 3.f), 1.5f);
        EXPECT_LT(glm::distance(Fly({}, 10).back().place, rest), 0.03f);
    }
}

TEST_F(PracticeDrone, ItsSpeedsAlongItsOwnLeaningAxesAddUpToItsPath) {
    startVideo_Android();
    glm::vec3 reckoned(0, 8, 0);
    for (const Channels sticks : {Channels{1100, 1500, 1700, 1900}, Channels{1900, 1100, 1500, 1500},
                                  Channels{1100, 1900, 1300, 1100}, Channels{1100, 1500, 1500, 1500}}) {
        for (const Status& status : Fly(sticks, 3)) {
            const auto turn = [](float degrees, glm::vec3 axis) {
                return glm::angleAxis(glm::radians(degrees), axis);
            };
            // Roll is applied first and yaw last. Turning by a positive angle about z lifts the
            // right side, while a positive roll lowers it, hence the minus.
            const glm::quat attitude =
                turn(status.yaw, {0, 1, 0}) * turn(status.pitch, {1, 0, 0}) * turn(-status.roll, {0, 0, 1});
            // Speeds arrive in whole centimetres per second. Rounding by up to 0.005 m/s over 600
            // packets of 0.02 s adds at most 0.06 m on one axis, within the limit below.
            reckoned += attitude * status.speed * 0.02f;
            ASSERT_LT(glm::distance(reckoned, status.place), 0.1f);
        }
    }
}

TEST_F(PracticeDrone, TakesOffAndLandsButNeverGoesBelowTheGround) {
    // With the throttle down on the ground, the elevator must not make it slide either.
    EXPECT_EQ(Fly({.elevator = 1100, .throttle = 1100}, 1).back().place, glm::vec3(0));
    const float height = Fly({.throttle = 1900}, 1).back().place.y;
    EXPECT_GT(height, 1);

    startVideo_Android();
    // Sinking at up to 2.5 m/s for five seconds covers far more than one second of climbing
    // gained, so it is sure to land.
    const auto descent = Fly({.throttle = 1100}, 5);
    EXPECT_NEAR(descent.front().place.y, height, 0.1f) << "a drone that is flying is not moved";
    for (const Status& status : descent) ASSERT_GE(status.place.y, 0);
    EXPECT_EQ(descent.back().place.y, 0);
}

TEST_F(PracticeDrone, LosesNoPacketOverAWholeBatteryAndGetsAFreshOneForTheNextFlight) {
    startVideo_Android();
    practiceSetChannels({.elevator = 1700, .aileron = 1560, .rudder = 1502});
    for (const auto& [minutes, isLow] : {std::pair(17, 0), std::pair(2, 1)}) {
        practiceStep(minutes * 60, false);
        auto packets = TakePacketsByType();
        // Seventeen minutes make 17 * 60 * 50 = 51000 status packets.
        EXPECT_EQ(packets[1].size(), minutes * 60 * 50u);
        EXPECT_EQ(packets[0].back()[8], isLow);
        // The reading starts at 1260 and falls by 9 a minute: 1107 after 17 minutes and 1089 after
        // 19.
        EXPECT_NEAR(Number(packets[0].back(), 6, 2), isLow ? 1089 : 1107, 2);
    }
    startVideo_Android();
    practiceStep(1, false);
    const Bytes base = TakePacketsByType()[0].back();
    EXPECT_EQ(Number(base, 6, 2), 1260);
    EXPECT_EQ(base[8], 0);
}

// The column of the middle of the sun's white disc.
float SunColumn() {
    // Averages the columns of the matching pixels in the upper half, taking each at its centre.
    // With no sun in view this is 0 / 0, and the NaN fails the comparison that uses it.
    float sum = 0, count = 0;
    for (int pixel = 0; pixel < frameWidth * frameHeight / 2; ++pixel) {
        const std::uint8_t* colour = &lastFrame[4 * static_cast<std::size_t>(pixel)];
        if (colour[0] < 254 || colour[1] < 252 || colour[2] > 241) continue;
        sum += static_cast<float>(pixel % frameWidth) + 0.5f;
        ++count;
    }
    return sum / count;
}

TEST_F(PracticeDrone, FilmsUprightBetweenStartAndStopWithTheFieldOfViewItClaims) {
    practiceStep(1, true);
    // The count is still 0 because the earlier tests step without filming.
    EXPECT_EQ(frameCount, 0);
    startVideo_Android();
    // Sixteen steps make 0.2 s, which at 30 frames a second is 6 frames, although a step is
    // shorter than a frame.
    for (int frame = 0; frame < 16; ++frame) practiceStep(1. / 80, true);
    EXPECT_EQ(frameCount, 6);
    ASSERT_EQ(lastFrame.size(), std::size_t{frameBytes});
    const auto sky = lastFrame.begin(), grass = lastFrame.end() - 4 * frameWidth;
    EXPECT_TRUE(sky[2] > sky[1] && sky[1] > sky[0] && sky[3] == 255);
    EXPECT_TRUE(grass[1] > grass[0] && grass[0] > grass[2] && grass[3] == 255);

    // Maps the column to -1 at the left edge and 1 at the right, scales it by the tangent of half
    // the horizontal view, and adds the drone's yaw. The sun stands still, so the bearing must
    // agree before and after the turn, which it would not with a wrong field of view.
    const auto sunBearing = [](float yaw) {
        const float halfWidth = std::tan(glm::radians(verticalFieldOfViewDegrees / 2)) * 16 / 9;
        return yaw + glm::degrees(std::atan((2 * SunColumn() / frameWidth - 1) * halfWidth));
    };
    const float before = sunBearing(0);
    Fly({.rudder = 1900}, 0.8);
    const float yaw = Fly({}, 2).back().yaw;
    practiceStep(0.1, true);
    EXPECT_GT(yaw, 45);
    EXPECT_NEAR(sunBearing(yaw), before, 0.5f);

    stopVideo_Android();
    practiceStep(1, true);
    // The 0.1 s step added a single frame to the 6, and nothing is filmed after the stop.
    EXPECT_EQ(frameCount, 7);
}

TEST(PracticeDroneInRealTime, DeliversOnItsOwnThreadsUntilItIsReleased) {
    using namespace std::chrono_literals;
    OpenLibrary();
    startVideo_Android();
    while (frameCount < 3 || chunkCount < 20) {
        practiceSetChannels({.elevator = 1100});
        std::this_thread::sleep_for(5ms);
    }
    unInitVideoLib_Android();
    // From here on no callback may run, which also makes it possible to read line without a lock
    // below.
    const int callbacks = frameCount + chunkCount;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(frameCount + chunkCount, callbacks);
    EXPECT_GT(Status(TakePacketsByType()[1].back()).speed.z, 0);
}

}  // namespace
}  // namespace nvvideo
