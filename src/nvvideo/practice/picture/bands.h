#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace nvvideo {

// Calls `paint(first, end)` for bands that together cover 0 up to `count`, each on a thread of its own,
// and returns when all are done. For painting, where every pixel stands alone.
template <class Paint>
void PaintInBands(int count, const Paint& paint) {
    constexpr unsigned mostThreads = 8;
    const int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads));
    std::vector<std::jthread> painters;
    painters.reserve(static_cast<std::size_t>(bands));
    for (int band = 0; band < bands; ++band) {
        painters.emplace_back(
            [&paint, first = count * band / bands, end = count * (band + 1) / bands] { paint(first, end); });
    }
}

}  // namespace nvvideo
