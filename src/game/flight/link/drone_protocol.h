#pragma once

#include <cstdint>
#include <string>

#include "game/core/helpers/bytes.h"

namespace game {

// Decodes the drone's telemetry packets on the main thread. It keeps what the HUD shows, and pushes attitude,
// height, position and speed into the play state, from where they reach the craft.
//
// A packet is a type byte, big-endian fields and a checksum. The fields are placed counting back from the
// checksum, so a longer packet has its extra bytes in front of them.
class DroneProtocol {
public:
    static constexpr float minVoltage = 10.8f;
    static constexpr float maxVoltage = 12.6f;

    // Each stays as it is until the next packet of its type, also when the link is lost.
    static inline std::uint8_t FlyMode = 0;
    static inline float fCurVoltage = 0;
    static inline int GPS_fix = 0;  // 1 is a fix
    static inline int satellites = 0;
    static inline double droneDistance = 0;  // centimetres from where the drone counts its position

    // Decodes every waiting packet, so that what the game shows is the newest that came. A damaged one is
    // dropped; one too short for its type is also logged.
    void handleDroneCtrlRawData();

    static bool checkDroneCtrlDataSum(ByteView recvData);

    // Each throws std::length_error, having changed nothing, when the packet is too short for its type.
    void doProcessBaseInfo(ByteView data);
    void doProcessFlyStatus(ByteView data);
    static void doProcessGPS(ByteView data);
    static void doProcessSensorInfo(ByteView data);
    static void doProcessOther(ByteView data);

    const std::string& getRecvDroneRawDataString() const { return recvDataHexString; }
    const std::string& getSendDroneRawDataString() const { return sendDataHexString; }

    // Room for a readable trace of the link; nothing fills it.
    std::string strLogTime, strLogController, strLogAltitude, strLogSpeed, strLogGPSPos, strLogGPS;

private:
    enum class PacketType : std::uint8_t { BaseInfo, FlyStatus, Gps, SensorInfo, Other };

    void Decode(ByteView packet);

    float PitchAngle = 0, YawAngle = 0, RollAngle = 0;  // degrees
    std::int16_t Height = 0;                            // centimetres
    std::int32_t LonPos = 0, LatPos = 0;                // centimetres
    std::int16_t HorizontalSpeedX = 0, HorizontalSpeedY = 0, VerticalSpeed = 0;
    bool bLowPower = false;
    std::string recvDataHexString, sendDataHexString;
};

}  // namespace game
