#include "game/flight/link/deal_fly_ctrl_data.h"

#include <algorithm>
#include <utility>

namespace game {

void DealFlyCtrlData::PushData(ByteView receiveBuffer) {
    const std::lock_guard lock(readLock);
    readBuffer.insert(readBuffer.end(), receiveBuffer.begin(), receiveBuffer.end());
    DealReceivedMsg();
    if (readBuffer.size() > maxUncutBytes) DropBytes(readBuffer.size() - maxUncutBytes);
}

std::optional<Bytes> DealFlyCtrlData::TakePacket() {
    const std::lock_guard lock(queueLock);
    if (msgQueue.empty()) return std::nullopt;
    Bytes packet = std::move(msgQueue.front());
    msgQueue.pop_front();
    return packet;
}

int DealFlyCtrlData::FindNextHeaderIdx(ByteView buffer) {
    for (std::size_t i = 0; i + HEAD_LENGTH <= buffer.size(); ++i) {
        if (DetectHeader(buffer.subspan(i, HEAD_LENGTH)) == HEAD_LENGTH) return static_cast<int>(i);
    }
    return -1;
}

int DealFlyCtrlData::DetectHeader(ByteView header) {
    if (header.size() != HEAD_LENGTH) return -1;
    if (header[0] != headerFlagByte) return 0;
    return header[1] == headerFlagByte ? 2 : 1;
}

void DealFlyCtrlData::DealReceivedMsg() {
    if (readBuffer.size() < START_DETECT_LENGTH) return;
    if (!std::exchange(isUnpackStarted, true)) ClearPreRubbish();
    SplitPackages();
}

// The stream may have been joined in the middle of a packet.
void DealFlyCtrlData::ClearPreRubbish() {
    const int marker = FindNextHeaderIdx(readBuffer);
    if (marker < 0) return;
    DropBytes(marker + HEAD_LENGTH);
    while (FindNextHeaderIdx(readBuffer) == 0) DropBytes(HEAD_LENGTH);
}

// A serial line may hand over a long run without markers in many small chunks, so what has been searched
// in vain is not searched again: only its last byte, which may be the first half of a marker.
void DealFlyCtrlData::SplitPackages() {
    ByteView rest = readBuffer;
    std::size_t from = searchedBytes > 0 ? searchedBytes - 1 : 0;
    for (int marker; (marker = FindNextHeaderIdx(rest.subspan(from))) >= 0; from = 0) {
        const std::size_t end = from + static_cast<std::size_t>(marker);
        if (end > 0) {
            Bytes packet(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(end));
            const std::lock_guard lock(queueLock);
            if (msgQueue.size() == maxWaitingPackets) msgQueue.pop_front();
            msgQueue.push_back(std::move(packet));
        }
        rest = rest.subspan(end + HEAD_LENGTH);
    }
    DropBytes(readBuffer.size() - rest.size());
    searchedBytes = readBuffer.size();
}

void DealFlyCtrlData::DropBytes(std::size_t count) {
    readBuffer.erase(readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
    searchedBytes -= std::min(searchedBytes, count);
}

}  // namespace game
