/*
 * Packs the drone's state into the bytes of one step. WriteTelemetry opens with a marker pair and
 * the flight status, and at four steps of a round adds one slower packet. A packet is its type,
 * its fields and a checksum, built by Encode; Append closes it with a marker pair, which also
 * opens a packet that follows.
 */
#include "nvvideo/practice/telemetry_writer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

namespace nvvideo {
namespace {

enum PacketType : std::uint8_t { Base, FlightStatus, Gps, Sensors, Other };
enum FlightMode { PositionHold = 1, HeightHold = 2 };

constexpr std::uint8_t markerByte = 0xDD;
constexpr int checksumSeed = 0xBA;
constexpr int stepsPerRound = 10;  // each of the slower packets is sent once in a round

constexpr float emptyVolts = 10.8f;
constexpr float fullVolts = 12.6f;
constexpr float lowCharge = 0.1f;

constexpr float secondsToFix = 1;
constexpr int satellitesInView = 14;
constexpr float satellitesPerSecond = 7;

// The value is already in the packet's unit; Encode rounds it to a whole number.
struct Field {
    int size;  // bytes
    double value;
    bool mayNudge = false;
};

constexpr Field Spare(int size) {
    return {size, 0, true};
}

Bytes Encode(PacketType type, std::initializer_list<Field> fields, int nudge) {
    Bytes packet{type};
    for (const Field& field : fields) {
        const std::int64_t value = std::llround(field.value) + (field.mayNudge ? nudge : 0);
        for (int byte = field.size - 1; byte >= 0; --byte) {
            // High byte first, in two's complement: -2 in two bytes is FF FE.
            packet.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
        }
    }
    // The low byte of the seed plus the type and the field bytes. The sum is taken before the
    // push, so it leaves itself out.
    packet.push_back(static_cast<std::uint8_t>(std::accumulate(packet.begin(), packet.end(), checksumSeed)));
    return packet;
}

bool WouldBeCutShort(const Bytes& packet) {
    // A marker as the last byte would run together with the closing pair.
    return packet.back() == markerByte || !std::ranges::search_n(packet, 2, markerByte).empty();
}

// The format has no escaping, so a packet that happens to hold a marker is lost, and a hovering drone would
// lose the same one again and again. Such a packet is sent with a harmless field changed a little.
void Append(Bytes& line, PacketType type, std::initializer_list<Field> fields) {
    constexpr int largestNudge = 3;
    Bytes packet = Encode(type, fields, 0);
    // An x of -87.39 m is sent as -8739, or FF FF DD DD, which holds a marker pair; a nudge of 1
    // makes it end in DD DE. After the third nudge the packet goes out as it is.
    for (int nudge = 1; nudge <= largestNudge && WouldBeCutShort(packet); ++nudge) {
        packet = Encode(type, fields, nudge);
    }
    line.insert(line.end(), packet.begin(), packet.end());
    line.insert(line.end(), 2, markerByte);
}

void AppendFlightStatus(Bytes& line, const Airframe& airframe) {
    const Pose& pose = airframe.GetPose();
    const glm::vec3 speed = airframe.OwnVelocity() * 100.f;
    // Just the two positions may be nudged, which moves them by 3 cm at most.
    Append(line, FlightStatus,
           {{2, pose.roll * 100},
            {2, pose.pitch * 100},
            {2, pose.yaw * 10},
            {2, speed.z},
            {2, speed.x},
            {2, speed.y},
            {2, pose.height * 100},
            {.size = 4, .value = pose.x * 100, .mayNudge = true},
            {.size = 4, .value = pose.z * 100, .mayNudge = true}});
}

// Half a charge is sent as 1170, in hundredths of a volt.
void AppendBase(Bytes& line, float charge, bool hasFix) {
    Append(line, Base,
           {{1, static_cast<double>(hasFix ? PositionHold : HeightHold)},
            Spare(4),
            {2, std::lerp(emptyVolts, fullVolts, charge) * 100},
            {1, charge < lowCharge ? 1. : 0.}});
}

void AppendGps(Bytes& line, double seconds, bool hasFix) {
    // Reaches 7 when the fix comes, after one second, and its limit of 14 after two.
    const double satellites = std::min<double>(seconds * satellitesPerSecond, satellitesInView);
    Append(line, Gps, {Spare(4), Spare(4), {1, hasFix ? 1. : 0.}, {1, satellites}, Spare(2)});
}

}  // namespace

Bytes WriteTelemetry(const Airframe& airframe, std::int64_t step) {
    // Counted in steps, so the clock plays no part in what is sent.
    const double seconds = static_cast<double>(step) * Airframe::stepSeconds;
    const bool hasFix = seconds >= secondsToFix;

    Bytes line(2, markerByte);
    AppendFlightStatus(line, airframe);
    switch (step % stepsPerRound) {
        case 0:
            AppendBase(line, airframe.Charge(), hasFix);
            break;
        case 2:
            AppendGps(line, seconds, hasFix);
            break;
        case 4:
            Append(line, Sensors, {{1, 1}, {1, 1}, {1, 1}, Spare(4)});
            break;
        case 6:
            Append(line, Other, {{4, seconds}, Spare(4), Spare(2), Spare(2)});
            break;
        default:
            break;
    }
    return line;
}

}  // namespace nvvideo
