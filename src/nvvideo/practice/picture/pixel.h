#pragma once

#include <bit>
#include <cstdint>

#include <glm/glm.hpp>

namespace nvvideo {

static_assert(std::endian::native == std::endian::little, "a pixel's lowest byte must come first");

// Red, green, blue and alpha, from the lowest byte up. Blends take weights from 0 to `fullWeight`.
using Pixel = std::uint32_t;
using Colour = glm::vec3;  // 0..255

constexpr std::uint32_t fullWeight = 256;
constexpr Pixel opaque = 0xFF000000;
constexpr Pixel redAndBlue = 0x00FF00FF;

inline Pixel Pack(Colour colour, float alpha = 255) {
    const glm::ivec4 bytes(glm::clamp(glm::vec4(colour, alpha), 0.f, 255.f));
    return static_cast<Pixel>(bytes.r | bytes.g << 8 | bytes.b << 16) | static_cast<Pixel>(bytes.a) << 24;
}

inline std::uint32_t Channel(Pixel pixel, std::uint32_t index) {
    return pixel >> (8 * index) & 0xFF;
}

inline std::uint32_t Alpha(Pixel pixel) {
    return pixel >> 24;
}

inline std::uint32_t Weight(float share) {
    return static_cast<std::uint32_t>(static_cast<int>(share * fullWeight));
}

// Pixels side by side in a vector register, where blending two costs no more than blending one.
using PixelPair [[gnu::vector_size(16)]] = Pixel;

inline PixelPair Mix(PixelPair from, PixelPair to, std::uint32_t weight) {
    using Lanes [[gnu::vector_size(16)]] = std::uint16_t;  // two channels in each
    const auto a = std::bit_cast<Lanes>(from);
    const auto b = std::bit_cast<Lanes>(to);
    const Lanes share = Lanes{} + static_cast<std::uint16_t>(weight);
    const Lanes rest = 256 - share;
    const Lanes even = (a & 0xFF) * rest + (b & 0xFF) * share;
    const Lanes odd = (a >> 8) * rest + (b >> 8) * share;
    return std::bit_cast<PixelPair>(even >> 8 | (odd & 0xFF00));
}

inline Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
    return Mix(PixelPair{from}, PixelPair{to}, weight)[0];
}

inline Pixel Scale(Pixel pixel, std::uint32_t weight) {
    return Mix(0, pixel, weight);
}

}  // namespace nvvideo
