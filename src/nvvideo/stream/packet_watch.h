#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nvvideo {

// Tells good packets in a telemetry stream, the one sign that a drone is at the far end: a wrong rate or a
// wrong port brings bytes too. A packet is what comes between two markers, DD DD, and its last byte is the
// sum of the others and BA. No packet begins with a marker byte, so one to spare in a run of them may end the
// packet before.
class PacketWatch {
public:
    // Whether the bytes completed a good packet.
    bool Take(std::span<const std::uint8_t> bytes);

private:
    static constexpr std::uint8_t markerByte = 0xDD;
    static constexpr std::size_t longestPacket = 256;  // bytes; a longer run is no packet

    bool IsGood() const;

    std::vector<std::uint8_t> packet;
    std::size_t markerBytes = 0;  // in a row, after the packet
    bool isTooLong = false;
};

}  // namespace nvvideo
