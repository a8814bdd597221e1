#include "game/flight/link/deal_fly_ctrl_data.h"

#include <algorithm>
#include <utility>

#include "game/flight/link/drone_protocol.h"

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
        const std::size_t run = MarkerRun(rest.subspan(end));
        // No packet begins with a marker byte: one that does is left over from a run cut in two.
        const std::size_t start = !rest.empty() && rest.front() == headerFlagByte ? 1 : 0;
        if (end > start) Queue(Package(rest.subspan(start, end - start), run));
        rest = rest.subspan(end + run);
    }
    DropBytes(readBuffer.size() - rest.size());
    searchedBytes = readBuffer.size();
}

// A run of marker bytes longer than a marker has one to spare, since no packet begins with one: a damaged
// byte, or the packet's own checksum. It is taken as the checksum when that makes the packet whole, so that a
// damaged byte beside a marker costs no packet but its own.
Bytes DealFlyCtrlData::Package(ByteView packet, std::size_t markerRun) {
    Bytes bytes(packet.begin(), packet.end());
    if (markerRun > HEAD_LENGTH) {
        bytes.push_back(headerFlagByte);
        if (!DroneProtocol::checkDroneCtrlDataSum(bytes)) bytes.pop_back();
    }
    return bytes;
}

std::size_t DealFlyCtrlData::MarkerRun(ByteView bytes) {
    const auto end = std::ranges::find_if(bytes, [](std::uint8_t byte) { return byte != headerFlagByte; });
    return static_cast<std::size_t>(end - bytes.begin());
}

void DealFlyCtrlData::Queue(Bytes packet) {
    const std::lock_guard lock(queueLock);
    if (msgQueue.size() == maxWaitingPackets) msgQueue.pop_front();
    msgQueue.push_back(std::move(packet));
}

void DealFlyCtrlData::DropBytes(std::size_t count) {
    readBuffer.erase(readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
    searchedBytes -= std::min(searchedBytes, count);
}

}  // namespace game
