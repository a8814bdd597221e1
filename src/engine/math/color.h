#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

// A colour as the screen shows it, each channel 0..1, not multiplied by its alpha. It starts as white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVector(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend Color operator+(const Color& x, const Color& y) { return FromVector(x.ToVector() + y.ToVector()); }
    friend Color operator-(const Color& x, const Color& y) { return FromVector(x.ToVector() - y.ToVector()); }
    friend Color operator*(const Color& x, const Color& y) { return FromVector(x.ToVector() * y.ToVector()); }
    friend Color operator*(const Color& x, float factor) { return FromVector(x.ToVector() * factor); }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
