#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "game/core/helpers/bytes.h"

namespace game {

// Cuts the drone's serial stream into packets and queues them for the main thread. A packet is the run of
// bytes between two markers, so it leaves only when the marker of the next one has arrived. In a longer run
// of marker bytes the marker is the last two.
class DealFlyCtrlData {
public:
    static constexpr int HEAD_LENGTH = 2;
    static constexpr std::uint8_t headerFlagByte = 0xDD;
    static constexpr std::size_t START_DETECT_LENGTH = 8;  // fewer waiting bytes are not looked at

    // Beyond these the oldest are dropped: a stream without markers, or a stalled game, must not fill memory.
    static constexpr std::size_t maxUncutBytes = 4096;
    static constexpr std::size_t maxWaitingPackets = 256;

    // Any thread may push.
    static void PushData(ByteView receiveBuffer);

    // The oldest waiting packet.
    static std::optional<Bytes> TakePacket();

    // Where the first marker begins; -1 when there is none.
    static int FindNextHeaderIdx(ByteView buffer);

    // How many of two bytes, counted from the first, are marker bytes; -1 for any other length.
    static int DetectHeader(ByteView header);

private:
    static void DealReceivedMsg();
    static void ClearPreRubbish();
    static void SplitPackages();
    static Bytes Package(ByteView packet, std::size_t markerRun);
    static std::size_t MarkerRun(ByteView bytes);
    static void Queue(Bytes packet);
    static void DropBytes(std::size_t count);

    static inline std::mutex readLock;
    static inline Bytes readBuffer;
    static inline bool isUnpackStarted = false;
    static inline std::size_t searchedBytes = 0;  // the first of readBuffer, which hold no marker

    static inline std::mutex queueLock;
    static inline std::deque<Bytes> msgQueue;
};

}  // namespace game
