#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A picture in memory: red, green, blue and alpha bytes, the top row first.
struct Bitmap {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Bitmap ReadPng(const std::filesystem::path& file);  // throws when it cannot

    // The pixel `x` from the left and `y` from the top.
    Color At(int x, int y) const;
    std::vector<std::uint8_t> EncodePng() const;
    void WritePng(const std::filesystem::path& file) const;  // throws when it cannot
};

}  // namespace engine
