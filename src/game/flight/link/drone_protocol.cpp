#include "game/flight/link/drone_protocol.h"

#include <numeric>
#include <stdexcept>

#include "game/core/helpers/logger.h"
#include "game/data/play/player_info.h"
#include "game/flight/link/deal_fly_ctrl_data.h"
#include "game/hud/fight_ui_mgr.h"

namespace game {
namespace {

constexpr unsigned checksumSeed = 0xBA;

// Reads, from first to last, the fields that fill the `fieldBytes` before a packet's checksum.
class FieldReader {
public:
    FieldReader(ByteView packet, std::size_t fieldBytes) {
        if (packet.size() <= fieldBytes) {
            throw std::length_error(fmt::format("DroneProtocol packet of {} bytes is too short, it needs {}",
                                                packet.size(), fieldBytes + 1));
        }
        rest = packet.last(fieldBytes + 1);
    }

    template <class Integer>
    Integer Read() {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : rest.first(sizeof(Integer))) value = value << 8 | byte;
        Skip(sizeof(Integer));
        return static_cast<Integer>(value);
    }

    // A 16-bit number that counts in 1/`parts` of its unit.
    float ReadFraction(float parts) { return static_cast<float>(Read<std::int16_t>()) / parts; }

    void Skip(std::size_t count) { rest = rest.subspan(count); }

private:
    ByteView rest;
};

}  // namespace

// A damaged packet is dropped and the ones behind it are decoded all the same. Were it to end the step, a
// link that damages every other packet would leave the newest values waiting behind it, step after step.
void DroneProtocol::handleDroneCtrlRawData() {
    while (const auto packet = DealFlyCtrlData::TakePacket()) {
        if (!checkDroneCtrlDataSum(*packet)) continue;
        try {
            Decode(*packet);
        } catch (const std::length_error& tooShort) {
            Logger::LogRepeatedError(tooShort.what());
        }
    }
}

bool DroneProtocol::checkDroneCtrlDataSum(ByteView recvData) {
    if (recvData.empty()) return false;
    return std::accumulate(recvData.begin(), recvData.end() - 1, checksumSeed) % 256 == recvData.back();
}

void DroneProtocol::Decode(ByteView packet) {
    switch (static_cast<PacketType>(packet.front())) {
        case PacketType::BaseInfo:
            return doProcessBaseInfo(packet);
        case PacketType::FlyStatus:
            return doProcessFlyStatus(packet);
        case PacketType::Gps:
            return doProcessGPS(packet);
        case PacketType::SensorInfo:
            return doProcessSensorInfo(packet);
        case PacketType::Other:
            return doProcessOther(packet);
    }
}

void DroneProtocol::doProcessBaseInfo(ByteView data) {
    FieldReader fields(data, 8);
    FlyMode = fields.Read<std::uint8_t>();
    fields.Skip(4);
    fCurVoltage = fields.ReadFraction(100);
    bLowPower = fields.Read<std::uint8_t>() != 0;
    FightUIMgr::PlayLowPowerEffect(bLowPower);
}

void DroneProtocol::doProcessFlyStatus(ByteView data) {
    FieldReader fields(data, 22);
    RollAngle = fields.ReadFraction(100);
    PitchAngle = fields.ReadFraction(100);
    YawAngle = fields.ReadFraction(10);
    HorizontalSpeedX = fields.Read<std::int16_t>();
    HorizontalSpeedY = fields.Read<std::int16_t>();
    VerticalSpeed = fields.Read<std::int16_t>();
    Height = fields.Read<std::int16_t>();
    LonPos = fields.Read<std::int32_t>();
    LatPos = fields.Read<std::int32_t>();
    droneDistance = std::hypot(static_cast<double>(LonPos), static_cast<double>(LatPos));

    PlayerInfo::UpdateAngle({-PitchAngle, YawAngle, RollAngle});
    PlayerInfo::UpdateDeviceRealHeight(Height);
    PlayerInfo::UpdateDeviceRealPos(LonPos, LatPos);
    PlayerInfo::UpdateDeviceRealVelocity(HorizontalSpeedY, HorizontalSpeedX, VerticalSpeed);
}

void DroneProtocol::doProcessGPS(ByteView data) {
    FieldReader fields(data, 12);
    fields.Skip(8);
    GPS_fix = fields.Read<std::uint8_t>();
    satellites = fields.Read<std::uint8_t>();
}

// The game has no use for the fields of these two; only their length is checked.

void DroneProtocol::doProcessSensorInfo(ByteView data) {
    [[maybe_unused]] const FieldReader fields(data, 7);
}

void DroneProtocol::doProcessOther(ByteView data) {
    [[maybe_unused]] const FieldReader fields(data, 12);
}

}  // namespace game
