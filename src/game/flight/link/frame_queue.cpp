/*
 * Push copies each frame into a recycled buffer and queues it; TakeNewest hands over the last one
 * and sends the other buffers back to the spares.
 */
#include "game/flight/link/frame_queue.h"

namespace game {

void FrameQueue::Push(ByteView frame) {
    Bytes copy = TakeSpare();
    copy.assign(frame.begin(), frame.end());

    const std::lock_guard guard(lock);
    if (waiting.size() == maxWaitingFrames) DropOldest();
    waiting.push_back(std::move(copy));
}

bool FrameQueue::TakeNewest(Bytes& frame) {
    const std::lock_guard guard(lock);
    if (waiting.empty()) return false;
    // The caller's old buffer takes the frame's place in the queue, and the loop below passes it
    // on to the spares.
    frame.swap(waiting.back());
    while (!waiting.empty()) DropOldest();
    return true;
}

Bytes FrameQueue::TakeSpare() {
    const std::lock_guard guard(lock);
    if (spare.empty()) return {};
    Bytes buffer = std::move(spare.back());
    spare.pop_back();
    return buffer;
}

void FrameQueue::DropOldest() {
    spare.push_back(std::move(waiting.front()));
    waiting.pop_front();
}

}  // namespace game
