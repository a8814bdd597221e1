#pragma once

#include <cstddef>
#include <mutex>

#include "nvvideo/nvvideo.h"

namespace nvvideo {

// Where a library hands its frames or its serial bytes to the game. Once a callback has been replaced, it
// is not running and will not be called again. Without one the data is dropped.
class Outlet {
public:
    void Connect(DataCallback target) {
        const std::scoped_lock lock(mutex);
        callback = target;
    }

    void Deliver(const void* data, std::size_t size) {
        const std::scoped_lock lock(mutex);
        if (callback) callback(static_cast<const std::uint8_t*>(data), static_cast<std::int32_t>(size));
    }

private:
    std::mutex mutex;
    DataCallback callback = nullptr;
};

}  // namespace nvvideo
