#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int sampleRate = 32000;  // every sound is soft-edged, so nothing lies above 16 kHz
constexpr float pi = std::numbers::pi_v<float>;

// One sample of each channel.
struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    float Middle() const { return (left + right) / 2; }
};

using Signal = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * sampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// The gains that place a sound between the left (-1) and the right (1) at unchanged power.
inline Frame Panned(float position) {
    return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

// Rises from 0 to 1 without a corner. A rise and the matching fall always add up to 1.
inline float Ease(float progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

// The gentlest filter, 6 dB to the octave.
class OnePole {
public:
    explicit OnePole(float hertz) : share(1 - std::exp(-2 * pi * hertz / sampleRate)) {}

    float LowPass(float input) { return state += share * (input - state) + neverDenormal; }
    float HighPass(float input) { return input - LowPass(input); }

private:
    static constexpr float neverDenormal = 1e-15f;  // arithmetic on denormal floats is very slow

    float share;
    float state = 0;
};

}  // namespace synth
