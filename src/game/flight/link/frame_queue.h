#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "game/core/helpers/bytes.h"

namespace game {

// Carries video frames from the link's thread to the main thread. Only the newest is ever shown, so few may
// wait; their buffers go round and round, and nothing is copied while the lock is held.
class FrameQueue {
public:
    static constexpr std::size_t maxWaitingFrames = 2;

    void Push(ByteView frame);

    // Swaps the newest frame into `frame` and drops the older ones. False when none waits.
    bool TakeNewest(Bytes& frame);

private:
    Bytes TakeSpare();
    void DropOldest();

    std::mutex lock;
    std::deque<Bytes> waiting;
    std::vector<Bytes> spare;
};

}  // namespace game
