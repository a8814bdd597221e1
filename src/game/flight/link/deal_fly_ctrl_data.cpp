#include "game/flight/link/deal_fly_ctrl_data.h"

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

void DealFlyCtrlData::SplitPackages() {
    ByteView rest = readBuffer;
    for (int marker; (marker = FindNextHeaderIdx(rest)) >= 0; rest = rest.subspan(marker + HEAD_LENGTH)) {
        if (marker == 0) continue;
        Bytes packet(rest.begin(), rest.begin() + marker);
        const std::lock_guard lock(queueLock);
        if (msgQueue.size() == maxWaitingPackets) msgQueue.pop_front();
        msgQueue.push_back(std::move(packet));
    }
    DropBytes(readBuffer.size() - rest.size());
}

void DealFlyCtrlData::DropBytes(std::size_t count) {
    readBuffer.erase(readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace game
