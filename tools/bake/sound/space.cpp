#include "space.h"

#include <array>

namespace synth {
namespace {

class Delay {
public:
    explicit Delay(size_t frames) : line(frames) {}

    float Oldest() const { return line[position]; }

    void Push(float sample) {
        line[position] = sample;
        if (++position == line.size()) position = 0;
    }

    // An all-pass: smears a sound in time without colouring it.
    float Diffuse(float input) {
        constexpr float feedback = 0.65f;
        const float fed = input + feedback * Oldest();
        const float output = Oldest() - feedback * fed;
        Push(fed);
        return output;
    }

private:
    std::vector<float> line;
    size_t position = 0;
};

// One path from wall to wall, which loses a little of the sound, and more of its treble.
struct Reflection {
    Reflection(size_t frames, float decaySeconds)
        : delay(frames), gain(FromDecibels(-60.0f * frames / sampleRate / decaySeconds)) {}

    float Arriving() { return absorption.LowPass(delay.Oldest()) * gain; }

    Delay delay;
    float gain;
    OnePole absorption{5500};
};

constexpr size_t pathCount = 8;

// Spreads each path's sound evenly over all paths, keeping its energy (a Hadamard transform).
void Scatter(std::array<float, pathCount>& sounds) {
    constexpr float halfPower = std::numbers::sqrt2_v<float> / 2;
    for (size_t stride = 1; stride < pathCount; stride *= 2) {
        for (size_t i = 0; i < pathCount; ++i) {
            if ((i & stride) != 0) continue;
            const float first = sounds[i];
            const float second = sounds[i + stride];
            sounds[i] = (first + second) * halfPower;
            sounds[i + stride] = (first - second) * halfPower;
        }
    }
}

}  // namespace

void AddEcho(const Signal& input, float delaySeconds, Signal& output) {
    constexpr float feedback = 0.5f;
    Delay left(FramesIn(delaySeconds));
    Delay right(FramesIn(delaySeconds));
    OnePole dull(2800);
    for (size_t i = 0; i < input.size(); ++i) {
        const Frame repeat{left.Oldest(), right.Oldest()};
        left.Push(dull.LowPass(input[i].Middle() + feedback * repeat.right));
        right.Push(feedback * repeat.left);
        output[i] += repeat;
    }
}

void AddRoom(const Signal& input, float decaySeconds, Signal& output) {
    // The lengths are primes, so that no two paths reinforce the same notes.
    std::array diffusers{Delay(113), Delay(167), Delay(293), Delay(421)};
    std::vector<Reflection> paths;
    for (const size_t frames : {1049, 1277, 1531, 1801, 2111, 2437, 2791, 3203}) {
        paths.emplace_back(frames, decaySeconds);
    }
    OnePole rumble(220);

    for (size_t i = 0; i < input.size(); ++i) {
        float source = rumble.HighPass(input[i].Middle());
        for (Delay& diffuser : diffusers) source = diffuser.Diffuse(source);

        std::array<float, pathCount> sounds{};
        for (size_t path = 0; path < pathCount; ++path) sounds[path] = paths[path].Arriving();
        Scatter(sounds);
        for (size_t path = 0; path < pathCount; ++path) paths[path].delay.Push(sounds[path] + source);
        output[i] += Frame{sounds[1] + sounds[2], sounds[1] - sounds[2]} * 0.5f;
    }
}

}  // namespace synth
