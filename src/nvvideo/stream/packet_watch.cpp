/*
 * Splits a byte stream at its markers and checks each packet's sum. The state lasts between calls,
 * so a packet may arrive in pieces.
 */
#include "nvvideo/stream/packet_watch.h"

#include <numeric>

namespace nvvideo {

bool PacketWatch::Take(std::span<const std::uint8_t> bytes) {
    bool isFound = false;
    for (const std::uint8_t byte : bytes) {
        if (byte == markerByte) {
            ++markerBytes;
            // In a run of three, the first marker byte may be the packet's checksum, so the packet
            // is tried again with it added.
            if (markerBytes == 3) packet.push_back(markerByte);
            if (markerBytes == 2 || markerBytes == 3) isFound = isFound || IsGood();
            continue;
        }
        if (markerBytes >= 2) {
            packet.clear();
            isTooLong = false;
        } else if (markerBytes == 1) {
            // A single marker byte was data after all.
            packet.push_back(markerByte);
        }
        markerBytes = 0;
        isTooLong = isTooLong || packet.size() >= longestPacket;
        if (!isTooLong) packet.push_back(byte);
    }
    return isFound;
}

bool PacketWatch::IsGood() const {
    constexpr unsigned checksumSeed = 0xBA;
    if (isTooLong || packet.size() < 2) return false;
    // For the bytes 01 02 the sum is BA + 01 + 02, so the last byte must be BD.
    return std::accumulate(packet.begin(), packet.end() - 1, checksumSeed) % 256 == packet.back();
}

}  // namespace nvvideo
