#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// A colour in the four bytes that a vertex has room for. Its alpha is straight, not premultiplied.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    PackedColor(const Color& color)
        : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

private:
    static std::uint8_t Byte(float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too frequent for a call
        return value > 0 ? static_cast<std::uint8_t>(glm::min(value, 1.0f) * 255 + 0.5f) : 0;
    }
};

// One corner of a quad that is made anew each frame.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    PackedColor color;
    Vec2 uv2{};  // for shaders that read a second texture, such as a mask
};

}  // namespace engine
